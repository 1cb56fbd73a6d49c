#include <cstdio>

int main()
{
    std::puts("meadowpaw " MEADOWPAW_VERSION);
    return 0;
}
