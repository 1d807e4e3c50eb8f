// Placeholder until the reminder's window, tray and timer exist.
#include <cstdio>

int main()
{
    std::fputs("reminder: the reminder window is not built yet\n", stderr);
    return 1;
}
