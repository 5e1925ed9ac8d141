#include "ships/builtin_ship_list.hpp"

#include <cstdint>

namespace kelvaro::ships {

namespace {

// The rows are filled by position and the numbers share one type, so swapping two members here
// would compile and quietly shift the values. The hull's number is not stored: it is the row's
// index plus one, so a row put in the middle would renumber the hulls after it and break the race
// tables.
struct BuiltinHull {
    const char* name;
    // Row 1 reads here as tech 1, 1 engine, 260 fuel, 180 crew, mass 75, 40 cargo, 1 beam and no
    // tubes or bays. Brace initialisation refuses a constant too large for 16 bits at compile
    // time.
    std::int16_t tech, engines, fuel, crew, mass, cargo, beams, tubes, bays;
    // The cost of the bare hull. Engines, beams and launchers carry their own costs in the
    // component tables and are added per piece when a design is priced.
    std::int16_t mc, tritanium, duranium, molybdenum;
};

// One race's menu. The table's index is the player number minus one, so the row for player 1
// stands at index 0.
struct BuiltinRace {
    const char* name;
    // Hull numbers from 1. A shorter row is filled up with zeros by the language, but a race that
    // used every slot would have no zero at its end, so a reader has to stop at the array's size
    // as well.
    std::array<std::int16_t, game::kRaceSlots> hulls;  // 0 after the last
};

// Replaces a hull's name in one race's menu only. Player and hull both count from 1. Hull 85, for
// example, reads "Iron Slave Class Baseship" for player 9, while player 6, who also has it, keeps
// the spelling of the hull table.
struct BuiltinSpelling {
    int player;
    int hull;
    const char* name;
};

// Hull n at n - 1, numbered as the game's standard list numbers them. Fields: name, tech,
// engines, fuel, crew, mass, cargo, beams, torpedo tubes, fighter bays, then the hull's MC,
// Tritanium, Duranium, Molybdenum.
constexpr std::array<BuiltinHull, 105> kHulls = {{
    {"Outrider Class Scout", 1, 1, 260, 180, 75, 40, 1, 0, 0, 50, 40, 20, 5},  // 1
    {"Nocturne Class Scout", 2, 1, 180, 190, 90, 50, 4, 2, 0, 70, 50, 25, 7},  // 2
    {"Bohemian Class SurveyShip", 3, 2, 180, 70, 32, 30, 2, 0, 0, 40, 20, 10, 3},  // 3
    {"Vendetta Class Frigate", 5, 2, 140, 79, 100, 30, 4, 4, 0, 170, 23, 12, 57},  // 4
    {"Nebula Class Cruiser", 6, 2, 470, 430, 170, 350, 4, 4, 0, 390, 61, 42, 73},  // 5
    {"Banshee Class Destroyer", 6, 2, 140, 336, 120, 80, 4, 2, 0, 110, 47, 22, 53},  // 6
    {"Loki Class Destroyer", 8, 2, 140, 265, 101, 80, 2, 4, 0, 170, 20, 10, 43},  // 7
    {"ErosClass Research Vessel", 4, 2, 110, 78, 35, 30, 2, 0, 0, 30, 3, 4, 13},  // 8
    {"Brynhild Class Escort", 7, 1, 140, 162, 90, 30, 4, 0, 0, 100, 45, 5, 35},  // 9
    {"Arkham Class Frigate", 8, 2, 120, 328, 150, 90, 6, 3, 0, 70, 43, 12, 67},  // 10
    {"Thor Class Frigate", 9, 2, 160, 370, 173, 95, 1, 8, 0, 130, 55, 35, 89},  // 11
    {"Diplomacy Class Cruiser", 9, 2, 350, 328, 180, 95, 6, 6, 0, 410, 53, 35, 79},  // 12
    {"Missouri Class Battleship", 8, 2, 260, 810, 395, 170, 8, 6, 0, 510, 143, 140, 150},  // 13
    {"Neutronic Fuel Carrier", 3, 2, 900, 2, 10, 2, 0, 0, 0, 20, 2, 10, 20},  // 14
    {"Small Deep Space Freighter", 1, 1, 200, 2, 30, 70, 0, 0, 0, 10, 2, 2, 3},  // 15
    {"Medium Deep Space Freighter", 3, 1, 250, 6, 60, 200, 0, 0, 0, 65, 4, 4, 6},  // 16
    {"Large Deep Space Freighter", 6, 2, 600, 102, 130, 1200, 0, 0, 0, 160, 7, 85, 8},  // 17
    {"Super Transport Freighter", 10, 4, 1200, 202, 160, 2600, 0, 0, 0, 220, 13, 125, 18},  // 18
    {"Kittyhawk Class Carrier", 9, 2, 280, 370, 173, 65, 4, 0, 6, 195, 45, 25, 49},  // 19
    {"Nova Class Super-Dreadnought", 10, 4, 560, 1810, 650, 320, 10, 10, 0, 810, 343, 240, 350},  // 20
    {"Reptile Class Destroyer(C)", 3, 2, 120, 45, 60, 50, 4, 0, 0, 50, 33, 22, 15},  // 21
    {"Lizard Class Cruiser(C)", 4, 2, 330, 430, 160, 290, 4, 3, 0, 190, 81, 42, 30},  // 22
    {"T-Rex Class Battleship", 10, 2, 490, 810, 421, 190, 10, 5, 0, 350, 153, 140, 100},  // 23
    {"Serpent Class Escort", 1, 1, 160, 35, 55, 20, 2, 0, 0, 40, 33, 15, 5},  // 24
    {"Saurian Class Light Cruiser(C)", 7, 2, 260, 336, 120, 150, 4, 2, 0, 85, 67, 32, 23},  // 25
    {"White Falcon Class Cruiser(C)", 3, 2, 430, 150, 120, 140, 4, 1, 0, 110, 61, 32, 33},  // 26
    {"Swift Heart Class Scout(C)", 1, 1, 170, 126, 45, 20, 2, 0, 0, 60, 20, 6, 5},  // 27
    {"Fearless Wing Cruiser(C)", 5, 2, 360, 300, 150, 240, 6, 1, 0, 180, 81, 52, 63},  // 28
    {"Darkwing Class Battleship(C)", 10, 2, 290, 910, 491, 150, 10, 8, 0, 450, 183, 170, 110},  // 29
    {"Valiant Wind Class Carrier", 6, 2, 190, 322, 180, 80, 7, 0, 3, 380, 61, 52, 123},  // 30
    {"Resolute Class Battle Cruiser(C)", 7, 2, 480, 348, 180, 280, 8, 3, 0, 380, 71, 52, 93},  // 31
    {"Bright Heart Class Destroyer(C)", 3, 2, 90, 122, 80, 40, 2, 4, 0, 140, 43, 22, 15},  // 32
    {"Deth Specula Class Frigate(C)", 6, 2, 140, 240, 113, 35, 6, 4, 0, 280, 45, 25, 89},  // 33
    {"D7a Painmaker Class Cruiser", 2, 2, 230, 352, 170, 120, 4, 0, 0, 90, 81, 42, 43},  // 34
    {"Victorious Class Battleship", 10, 2, 290, 810, 451, 130, 10, 6, 0, 410, 193, 170, 90},  // 35
    {"D7 Coldpain Class Cruiser(C)", 4, 2, 430, 373, 175, 100, 4, 2, 0, 120, 71, 42, 63},  // 36
    {"Ill Wind ClassBattle Cruiser", 5, 2, 480, 525, 275, 260, 10, 2, 0, 320, 91, 82, 93},  // 37
    {"D3 Thorn Class Destroyer(C)", 5, 2, 120, 222, 90, 40, 2, 4, 0, 110, 43, 32, 25},  // 38
    {"D19B Nefarious Class Destroyer", 6, 2, 160, 265, 96, 40, 7, 0, 0, 180, 53, 32, 65},  // 39
    {"Little Pest Class Escort", 2, 2, 180, 175, 75, 20, 6, 0, 0, 60, 27, 12, 45},  // 40
    {"Saber Class Frigate", 8, 2, 150, 420, 153, 25, 10, 0, 0, 280, 35, 25, 95},  // 41
    {"Lady Royale Class Cruiser", 5, 2, 670, 270, 130, 160, 4, 1, 0, 250, 61, 52, 83},  // 42
    {"Dwarfstar Class Transport(C)", 3, 2, 180, 122, 100, 220, 6, 0, 0, 280, 43, 62, 15},  // 43
    {"BR4 Gunship(C)", 1, 2, 80, 55, 55, 20, 5, 0, 0, 60, 17, 12, 35},  // 44
    {"BR5 Kaye Class Torpedo Boat(C)", 3, 2, 80, 40, 57, 20, 4, 1, 0, 70, 17, 22, 15},  // 45
    {"Meteor Class Blockade Runner(C)", 5, 2, 285, 102, 90, 120, 4, 4, 0, 250, 17, 22, 55},  // 46
    {"Redwind Class Carrier(C)", 8, 2, 85, 40, 70, 60, 2, 0, 2, 150, 37, 22, 15},  // 47
    {"Skyfire Class Cruiser", 5, 2, 370, 270, 150, 250, 4, 2, 0, 250, 61, 52, 83},  // 48
    {"Madonnzila Class Carrier", 9, 2, 290, 910, 331, 150, 4, 0, 5, 420, 123, 110, 90},  // 49
    {"Bloodfang Class Carrier", 10, 2, 190, 222, 220, 80, 7, 0, 4, 480, 61, 42, 133},  // 50
    {"B200 Class Probe", 1, 1, 80, 6, 30, 15, 2, 0, 0, 30, 17, 12, 7},  // 51
    {"Biocide Class Carrier", 9, 6, 1260, 2810, 860, 320, 10, 0, 10, 910, 343, 340, 550},  // 52
    {"Annihilation Class Battleship", 10, 6, 1260, 2910, 960, 320, 10, 10, 0, 910, 343, 340, 550},  // 53
    {"B-41 Explorer", 2, 1, 270, 8, 35, 70, 4, 0, 0, 40, 20, 6, 15},  // 54
    {"B222 Destroyer", 5, 2, 160, 165, 86, 40, 7, 0, 0, 130, 43, 32, 65},  // 55
    {"Fire Cloud Class Cruiser", 6, 2, 440, 236, 120, 290, 6, 2, 0, 290, 47, 32, 84},  // 56
    {"Watcher Class Scout", 1, 1, 270, 86, 47, 50, 2, 0, 0, 50, 25, 6, 5},  // 57
    {"Quietess Class Cruiser", 5, 2, 470, 170, 130, 250, 4, 1, 0, 120, 61, 52, 73},  // 58
    {"Small Transport", 4, 1, 180, 15, 30, 50, 2, 0, 0, 25, 2, 2, 20},  // 59
    {"Ruby Class Light Cruiser", 3, 2, 390, 136, 120, 370, 4, 2, 0, 95, 47, 32, 43},  // 60
    {"Emerald Class Battle Cruiser", 6, 2, 480, 258, 180, 510, 8, 3, 0, 390, 71, 52, 93},  // 61
    {"Sky Garnet Class Destroyer", 5, 2, 120, 80, 90, 30, 7, 1, 0, 110, 43, 32, 25},  // 62
    {"Diamond Flame Class Battleship", 9, 2, 400, 510, 451, 90, 10, 6, 0, 410, 93, 70, 390},  // 63
    {"Onyx Class Frigate", 8, 2, 150, 320, 153, 10, 8, 1, 0, 280, 35, 25, 95},  // 64
    {"Topez Class GunBoat", 3, 1, 60, 20, 65, 15, 4, 0, 0, 60, 27, 12, 25},  // 65
    {"Opal Class Torpedo Boat", 2, 1, 55, 25, 67, 19, 1, 1, 0, 60, 29, 12, 20},  // 66
    {"Crystal Thunder Class Carrier", 10, 4, 290, 422, 320, 80, 6, 0, 8, 480, 61, 42, 233},  // 67
    {"Moscow Class Star Escort", 3, 2, 140, 370, 173, 65, 4, 0, 2, 285, 55, 25, 89},  // 68
    {"Super Star Destroyer", 6, 2, 180, 458, 250, 80, 8, 0, 3, 390, 71, 42, 92},  // 69
    {"Gorbie Class Battle carrier", 10, 6, 1760, 2287, 980, 250, 10, 0, 10, 790, 471, 142, 442},  // 70
    {"RU25 GunBoat", 1, 1, 90, 10, 65, 1, 4, 0, 0, 60, 27, 12, 25},  // 71
    {"H-Ross Class Light Carrier", 2, 2, 230, 352, 170, 120, 2, 0, 2, 120, 91, 42, 53},  // 72
    {"Mig Class Scout", 1, 1, 270, 10, 37, 20, 2, 0, 0, 50, 25, 6, 5},  // 73
    {"Super Star Cruiser", 9, 2, 450, 578, 270, 110, 8, 0, 4, 490, 71, 42, 122},  // 74
    {"Super Star Frigate", 4, 2, 180, 102, 150, 80, 5, 3, 0, 140, 51, 32, 62},  // 75
    {"Super Star Carrier", 5, 2, 240, 352, 250, 180, 6, 0, 4, 320, 91, 42, 143},  // 76
    {"PL32 Probe", 1, 1, 180, 1, 24, 20, 1, 0, 0, 30, 1, 1, 25},  // 77
    {"Instrumentality Class Baseship", 6, 4, 980, 958, 350, 80, 4, 0, 7, 390, 71, 242, 12},  // 78
    {"Golem Class Baseship", 10, 8, 2000, 1958, 850, 300, 6, 0, 10, 990, 171, 442, 32},  // 79
    {"Automa Class Baseship", 9, 6, 1480, 1258, 560, 200, 4, 0, 8, 690, 131, 242, 45},  // 80
    {"Cat's Paw Class Destroyer", 2, 2, 300, 258, 120, 300, 4, 2, 0, 120, 61, 32, 5},  // 81
    {"Q Tanker", 3, 2, 600, 2, 80, 120, 0, 0, 1, 50, 2, 10, 20},  // 82
    {"Cybernaut Class Baseship", 4, 4, 980, 558, 340, 50, 3, 0, 5, 150, 163, 292, 5},  // 83
    {"Pawn Class Baseship", 3, 2, 720, 358, 260, 40, 2, 0, 2, 130, 23, 342, 10},  // 84
    {"IronSlave Class Baseship", 2, 1, 320, 258, 60, 70, 1, 0, 2, 80, 23, 22, 10},  // 85
    {"Tranquility Class Cruiser", 6, 2, 460, 330, 160, 380, 4, 2, 0, 140, 71, 42, 43},  // 86
    {"Falcon Class Escort", 2, 1, 150, 27, 30, 120, 2, 0, 0, 50, 5, 5, 12},  // 87
    {"Guardian Class Destroyer", 4, 1, 120, 275, 80, 20, 3, 6, 0, 180, 60, 10, 11},  // 88
    {"Iron Lady Class Frigate", 9, 2, 210, 99, 150, 60, 8, 2, 0, 290, 23, 22, 47},  // 89
    {"Sage Class Frigate", 5, 2, 150, 79, 100, 50, 4, 2, 0, 170, 63, 12, 27},  // 90
    {"Deep Space Scout", 3, 1, 450, 10, 30, 200, 4, 0, 0, 190, 1, 1, 29},  // 91
    {"Patriot Class Light Carrier", 6, 1, 140, 172, 90, 30, 2, 0, 6, 90, 45, 5, 35},  // 92
    {"Armored Transport", 4, 2, 250, 126, 68, 200, 1, 0, 0, 35, 12, 14, 16},  // 93
    {"Rush Class Heavy Carrier", 10, 6, 1550, 1858, 645, 390, 5, 0, 10, 987, 171, 242, 242},  // 94
    {"Little Joe Class Escort", 2, 1, 85, 175, 65, 20, 6, 0, 0, 50, 26, 42, 15},  // 95
    {"Cobol Class Research Cruiser", 4, 2, 450, 286, 115, 250, 4, 2, 0, 150, 37, 32, 23},  // 96
    {"Aries Class Transport", 5, 2, 260, 226, 69, 260, 2, 0, 0, 65, 12, 14, 25},  // 97
    {"Taurus Class Scout", 1, 2, 590, 180, 95, 140, 2, 0, 0, 50, 40, 20, 5},  // 98
    {"Virgo Class Battlestar", 10, 8, 1550, 1858, 625, 290, 10, 0, 8, 887, 371, 142, 142},  // 99
    {"Sagittarius Class Transport", 5, 2, 450, 226, 99, 300, 2, 0, 1, 75, 12, 14, 38},  // 100
    {"Gemini Class Transport", 6, 2, 350, 326, 140, 400, 4, 0, 1, 145, 42, 14, 48},  // 101
    {"Scorpius Class Light Carrier", 6, 4, 250, 958, 315, 90, 4, 0, 2, 287, 231, 92, 82},  // 102
    {"Cygnus Class Destroyer", 1, 1, 130, 190, 90, 50, 4, 4, 0, 70, 50, 25, 7},  // 103
    {"Neutronic Refinery Ship", 9, 10, 800, 190, 712, 1050, 6, 0, 0, 970, 150, 125, 527},  // 104
    {"Merlin Class Alchemy Ship", 10, 10, 450, 120, 920, 2700, 8, 0, 0, 840, 250, 625, 134},  // 105
}};

// Each race's hulls in the game's standard slot order: a starbase stores hulls by slot, and the
// builder's menus list them in an order of their own.
constexpr std::array<std::array<std::int16_t, game::kRaceSlots>, game::kPlayerCount> kStandardSlots = {{
    {1, 2, 3, 16, 8, 4, 5, 6, 17, 9, 10, 13, 7, 11, 12, 19, 104, 18, 20, 105},
    {15, 24, 14, 16, 21, 22, 8, 4, 17, 25, 7, 49, 104, 18, 23, 105},
    {15, 27, 14, 16, 26, 32, 59, 28, 48, 17, 30, 33, 31, 47, 104, 18, 29, 105},
    {15, 34, 40, 14, 16, 36, 59, 37, 38, 17, 30, 33, 39, 41, 104, 18, 35, 105},
    {15, 1, 44, 34, 40, 14, 16, 43, 45, 59, 42, 46, 48, 38, 17, 47, 104, 18, 50, 105},
    {51, 15, 57, 85, 54, 16, 55, 58, 17, 56, 52, 104, 18, 53, 105},
    {15, 66, 16, 14, 60, 65, 59, 62, 17, 61, 64, 63, 104, 18, 67, 105},
    {15, 71, 73, 77, 72, 14, 16, 68, 75, 76, 17, 69, 74, 104, 18, 70, 105},
    {15, 81, 85, 16, 82, 84, 83, 17, 78, 80, 104, 18, 79, 105},
    {15, 98, 103, 87, 14, 16, 91, 88, 93, 90, 100, 17, 86, 92, 101, 89, 104, 18, 94, 105},
    {15, 98, 103, 95, 14, 16, 96, 97, 100, 42, 17, 86, 92, 101, 102, 89, 104, 18, 99, 105},
}};

// Finds the slot of a hull by searching the race's row in slot order. The player is an index from
// 0 here, but the slot returned counts from 1. Hull 7 of player index 0 stands at index 12 of its
// row, so the result is 13, although the menu lists it eleventh. Do not pass hull 0: it would
// match the zeros that fill up a short row.
int standard_slot(std::size_t player, int hull) {
    const auto& slots = kStandardSlots[player];
    for (std::size_t s = 0; s < slots.size(); ++s) {
        // Counting slots from 1 leaves 0 free to mean that the race has no such hull.
        if (slots[s] == hull) return static_cast<int>(s) + 1;
    }
    return 0;
}

// Each race's hulls in the order its menu lists them.
constexpr std::array<BuiltinRace, game::kPlayerCount> kRaces = {{
    {"Solar Federation", {1, 2, 3, 16, 8, 4, 5, 6, 17, 9, 7, 10, 13, 11, 12, 19, 104, 18, 20, 105}},
    {"Lizard Empire", {15, 24, 14, 16, 21, 22, 8, 4, 17, 25, 7, 49, 104, 18, 23, 105}},
    {"Birdmen Empire", {15, 27, 26, 32, 14, 16, 59, 28, 48, 30, 33, 17, 31, 47, 104, 18, 29, 105}},
    {"Facist Empire", {15, 34, 40, 14, 16, 36, 59, 37, 38, 39, 30, 33, 17, 41, 104, 18, 35, 105}},
    {"Privateers Band", {15, 1, 44, 34, 40, 43, 45, 14, 16, 59, 46, 48, 42, 38, 17, 47, 18, 104, 50, 105}},
    {"Cyborg Collective", {15, 51, 57, 85, 54, 16, 55, 58, 56, 17, 52, 18, 53, 104, 105}},
    {"Crystalline Fedaration", {15, 66, 60, 65, 14, 16, 59, 62, 61, 17, 64, 63, 104, 18, 67, 105}},
    {"Evil Empire", {15, 71, 73, 77, 72, 68, 14, 16, 75, 76, 69, 17, 74, 104, 18, 70, 105}},
    {"Robotic Imperium", {15, 81, 85, 82, 84, 16, 83, 78, 17, 80, 104, 18, 79, 105}},
    {"Rebel Confedration", {15, 98, 103, 87, 91, 14, 16, 88, 93, 90, 100, 86, 92, 101, 17, 89, 104, 18, 94, 105}},
    {"Colonies of Man", {15, 98, 103, 95, 14, 16, 96, 97, 100, 42, 101, 102, 86, 92, 17, 89, 104, 18, 99, 105}},
}};

// Where a race's menu spells a hull its own way.
constexpr std::array<BuiltinSpelling, 2> kSpellings = {{
    {2, 8, "Eros Class Research Vessel"},
    {9, 85, "Iron Slave Class Baseship"},
}};

// Used for engines, beams and torpedo launchers alike, with the cost of one piece. There is no
// slot here, because engines and beams get theirs from their place in the table and torpedoes
// carry it beside the launcher.
struct BuiltinComponent {
    const char* name;
    std::int16_t tech, mc, tritanium, duranium, molybdenum;
};

// The game has no engine of tech 8: that tech gets the tech 7 engine.
constexpr std::array<BuiltinComponent, 9> kEngines = {{
    {"StarDrive 1", 1, 1, 5, 1, 0},
    {"StarDrive 2", 2, 2, 5, 2, 1},
    {"StarDrive 3", 3, 3, 3, 2, 5},
    {"Super StarDrive 4", 4, 10, 3, 3, 7},
    {"Nova Drive 5", 5, 25, 3, 3, 7},
    {"HeavyNova Drive 6", 6, 53, 3, 3, 15},
    {"Quantam Drive 7", 7, 170, 3, 3, 15},
    {"Hyper Drive 8", 9, 200, 3, 13, 25},
    {"TransWarp Drive", 10, 300, 3, 16, 35},
}};

// The row order sets the slots, so it must not be changed for the sake of the menu. Slot and tech
// are different numbers: two beams share tech 1 and none has tech 9, which puts Plasma Bolt in
// slot 3 at tech 2 and Heavy Disruptor in slot 9 at tech 8.
constexpr std::array<BuiltinComponent, 10> kBeams = {{
    {"Laser", 1, 1, 1, 0, 0},
    {"X-Ray Laser", 1, 2, 1, 0, 0},
    // The game charges the Plasma Bolt 1 Tritanium and 2 Duranium.
    {"Plasma Bolt", 2, 5, 1, 2, 0},
    {"Blaster", 3, 10, 1, 12, 1},
    {"Positron Beam", 4, 12, 1, 12, 5},
    {"Disruptor", 5, 13, 1, 12, 1},
    {"Heavy Blaster", 6, 31, 1, 12, 14},
    {"Phaser", 7, 35, 1, 12, 30},
    {"Heavy Disruptor", 8, 36, 1, 17, 37},
    {"Heavy Phaser", 10, 54, 1, 12, 55},
}};

// A launcher and its ammunition priced apart: the launcher's costs are paid per tube, the other
// price per torpedo.
struct BuiltinTorpedo {
    BuiltinComponent launcher;
    // Only the megacredits vary between torpedoes. The minerals are not listed because pricing at
    // a base adds one of each mineral for every torpedo bought.
    std::int16_t torpedo_mc;
    // The game's table holds Mark 2 Photon before Gamma Bomb.
    int slot;
    // Null where the row has no separate name for choices, as in each row but Gamma Bomb's.
    const char* choice_name = nullptr;
};

// A row's position is not its slot here. Gamma Bomb is third with slot 4 and Mark 2 Photon fourth
// with slot 3; in the other rows the two numbers agree. Code that needs the slot must read it from
// the row.
constexpr std::array<BuiltinTorpedo, 10> kTorpedoes = {{
    {{"Mark 1 Photon", 1, 1, 1, 1, 0}, 1, 1},
    {{"Proton Torp", 2, 4, 1, 0, 0}, 2, 2},
    {{"Gamma Bomb", 3, 6, 1, 3, 1}, 10, 4, "Gamma Bombs"},
    {{"Mark 2 Photon", 3, 4, 1, 4, 0}, 5, 3},
    {{"Mark 3 Photon", 4, 5, 1, 1, 5}, 12, 5},
    {{"Mark 4 Photon", 5, 20, 1, 4, 1}, 13, 6},
    {{"Mark 5 Photon", 6, 57, 1, 7, 14}, 31, 7},
    {{"Mark 6 Photon", 7, 100, 1, 2, 7}, 35, 8},
    {{"Mark 7 Photon", 8, 120, 1, 3, 8}, 36, 9},
    {{"Mark 8 Photon", 10, 190, 1, 1, 9}, 54, 10},
}};

// What the standard engines burn, by engine and then by warp 1..9, for a 100,000 kt ship.
constexpr std::array<std::array<std::int32_t, 9>, 9> kEngineFuelUse = {{
    {100, 800, 2700, 6400, 12500, 21600, 34300, 51200, 72900},
    {100, 430, 2700, 6400, 12500, 21600, 34300, 51200, 72900},
    {100, 425, 970, 5400, 12500, 21600, 34300, 51200, 72900},
    {100, 415, 940, 1700, 7500, 11600, 24300, 31200, 72900},
    {100, 415, 940, 1700, 2600, 10500, 14300, 23450, 72900},
    {100, 415, 940, 1700, 2600, 3733, 12300, 21450, 72900},
    {100, 415, 940, 1700, 2600, 3733, 5300, 19450, 42900},
    {100, 400, 900, 1600, 2500, 3600, 5000, 7000, 42900},
    {100, 400, 900, 1600, 2500, 3600, 4900, 6400, 8100},
}};

// The mass of one beam, in the game's order, and of one torpedo launcher, by the game's slot.
constexpr std::array<std::int16_t, 10> kBeamMasses = {1, 1, 2, 4, 3, 4, 7, 5, 7, 6};
constexpr std::array<std::int16_t, 10> kLauncherMassesBySlot = {2, 2, 2, 4, 2, 2, 3, 2, 3, 3};

// Copies the fields that engines, beams and launchers share into whichever record type the caller
// names. It works for any default-constructible type with members of these names.
template <typename Record>
Record component(const BuiltinComponent& c) {
    // The slot, and for torpedoes the price of one torpedo and the choice name, are not set in
    // this function; the caller fills them in afterwards.
    Record r;
    r.name = c.name;
    r.tech = c.tech;
    r.mc = c.mc;
    r.tritanium = c.tritanium;
    r.duranium = c.duranium;
    r.molybdenum = c.molybdenum;
    return r;
}

game::ShipList make_ship_list() {
    game::ShipList list;
    for (const BuiltinHull& h : kHulls) {
        list.hulls.push_back(game::HullRecord{h.name, h.tech, h.engines, h.fuel, h.crew, h.mass,
                                              h.cargo, h.beams, h.tubes, h.bays, h.mc,
                                              h.tritanium, h.duranium, h.molybdenum});
    }
    // Engines and beams stand in the game's own order.
    for (const auto& e : kEngines) {
        list.engines.push_back(component<game::Component>(e));
        list.engines.back().slot = static_cast<int>(list.engines.size());
        list.engines.back().fuel_use = kEngineFuelUse[list.engines.size() - 1];
    }
    for (const auto& b : kBeams) {
        list.beams.push_back(component<game::Component>(b));
        list.beams.back().slot = static_cast<int>(list.beams.size());
        list.beams.back().mass = kBeamMasses[list.beams.size() - 1];
    }
    for (const auto& t : kTorpedoes) {
        game::TorpedoSystem& system =
            list.torpedoes.emplace_back(component<game::TorpedoSystem>(t.launcher));
        system.torpedo_mc = t.torpedo_mc;
        system.slot = t.slot;
        system.mass = kLauncherMassesBySlot[static_cast<std::size_t>(t.slot - 1)];
        if (t.choice_name) system.choice_name = t.choice_name;
    }
    for (std::size_t p = 0; p < kRaces.size(); ++p) {
        game::Race& race = list.races[p];
        race.name = kRaces[p].name;
        for (std::size_t s = 0; s < kRaces[p].hulls.size() && kRaces[p].hulls[s] != 0; ++s) {
            const int hull = kRaces[p].hulls[s];
            std::string name = list.hull(hull).name;
            for (const BuiltinSpelling& spelling : kSpellings) {
                if (spelling.player == static_cast<int>(p) + 1 && spelling.hull == hull) {
                    name = spelling.name;
                }
            }
            race.hulls.push_back(game::RaceHull{standard_slot(p, hull), hull, name});
        }
    }
    return list;
}

}  // namespace

// Taken from the race menus, so the names are kept in one place in this table set. The views point
// at string literals, which last as long as the program.
const std::array<std::string_view, game::kPlayerCount> kBuiltinRaceNames = [] {
    std::array<std::string_view, game::kPlayerCount> names;
    for (std::size_t p = 0; p < names.size(); ++p) names[p] = kRaces[p].name;
    return names;
}();

// The list is built on the first call, and the language makes that happen once even when several
// threads call together. Later calls return a reference to the same constant object, so callers
// can keep it without copying.
const game::ShipList& builtin_ship_list() {
    static const game::ShipList list = make_ship_list();
    return list;
}

}  // namespace kelvaro::ships
