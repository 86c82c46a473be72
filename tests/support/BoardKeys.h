#pragma once
// The keys a player presses on the focused board to reach cell (col, row)
// from wherever the selection is: Home and Page Up to the top-left cell,
// then the arrow keys.

#include <Qt>
#include <vector>

namespace testing_support {

inline std::vector<Qt::Key> KeysToCell(int col, int row) {
    std::vector<Qt::Key> keys = {Qt::Key_Home, Qt::Key_PageUp};
    keys.insert(keys.end(), col, Qt::Key_Right);
    keys.insert(keys.end(), row, Qt::Key_Down);
    return keys;
}

}  // namespace testing_support
