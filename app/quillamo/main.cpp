#include <cstdio>

// The desktop host lands with the engine layer; until then there is nothing to show.
int main()
{
    std::puts("Quillamo: the game's screens are not built yet.");
    return 0;
}
