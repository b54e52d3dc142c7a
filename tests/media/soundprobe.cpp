// Plays a wave file and both beeps the way the game does, then exits; run by
// tst_soundnoserver under audio set-ups that have no working device.
#include <QElapsedTimer>

#include <cstdio>

#include "messagebeep.h"
#include "sound.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundprobe <wave file>\n");
        return 2;
    }
    // Each call on a machine without sound tries to open the device again.
    QElapsedTimer clock;
    for (int i = 0; i < 3; ++i) {
        clock.start();
        PlaySoundFile(argv[1]);
        std::printf("play %.3f ms\n", double(clock.nsecsElapsed()) / 1e6);
        clock.start();
        MessageBeep(i % 2 == 0 ? kSimpleBeep : MB_ICONWARNING);
        std::printf("beep %.3f ms\n", double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("device %u\n", unsigned(soundDeviceId));
    return 0;
}
