/*
 * Builds level key paths at run time.
 */
#include "records/StoreKeys.h"

namespace records {

std::string LevelKey(std::string_view levelName) {
    std::string path(ProductKey);
    // ProductKey ends without a separator; "Novice" gives "...\Tarnhollow\Novice".
    path += '\\';
    path += levelName;
    return path;
}

}  // namespace records
