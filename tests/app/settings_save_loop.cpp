// Saves settings into the file named on the command line until killed: the two
// variants in turn, or only the variant given as a second argument.
#include <cstdio>
#include <cstdlib>

#include "savevariants.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <settings file> [variant]\n", argv[0]);
        return 2;
    }
    const int only = argc == 3 ? std::atoi(argv[2]) : -1;
    for (int i = 1;; ++i) {
        PrivateProfile profile(argv[1]);
        WriteSettings(profile, SaveVariant(only >= 0 ? only : i % 2));
        profile.Commit();
    }
}
