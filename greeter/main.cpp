// Placeholder until the greeter's window exists.
#include <cstdio>

int main()
{
    std::fputs("meniny: the greeter window is not built yet\n", stderr);
    return 1;
}
