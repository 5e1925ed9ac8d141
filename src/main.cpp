/*
 * Calls KLV33 once and exits with 0 when it returns.
 */
#include "shell/klv33.hpp"

int main() {
    kelvaro::shell::KLV33();
    return 0;
}
