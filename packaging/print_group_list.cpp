// Prints the conversion groups as the package's texts list them, for CMake to fill into the
// metainfo, the manual page and the package's description.
#include <iostream>

#include "core/group_list.h"

int main()
{
    std::cout << quillomat::groupList();
}
