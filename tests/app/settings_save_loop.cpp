// Saves the two settings variants in turn into the file named on the command line, until killed.
#include <cstdio>

#include "savevariants.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <settings file>\n", argv[0]);
        return 2;
    }
    for (int i = 1;; ++i) {
        PrivateProfile profile(argv[1]);
        WriteSettings(profile, SaveVariant(i % 2));
        profile.Commit();
    }
}
