#pragma once
// Places on the screen as the kit's routines take them; rows and columns count from 1.

namespace kelvaro::kit {

struct CellPoint {
    int row = 0;
    int col = 0;
    bool operator==(const CellPoint&) const = default;
};

// The interior of a box: the rows and columns inside its frame.
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool contains(CellPoint cell) const {
        return cell.row >= top && cell.row <= bottom && cell.col >= left && cell.col <= right;
    }
};

}  // namespace kelvaro::kit
