// PlayWave and PlaySoundFile on the program's one sound device.
#include "sound.h"

#include <utility>

#include "waveplayer.h"

// PlaySoundFile closes the held device before PlayWave opens the next; a failed start leaves 0, so
// the following call skips the close.
uint16_t soundDeviceId = 0;

uint16_t PlayWave(std::string path)
{
    WavePlayer& player = WavePlayer::Instance();
    const uint16_t deviceId = player.Open(path);
    if (deviceId == 0)
        return 0;
    if (!player.Play(deviceId)) {
        // The caller gets only 0, so nobody could close this device later.
        player.Close(deviceId);
        return 0;
    }
    return deviceId;
}

void PlaySoundFile(std::string path)
{
    if (soundDeviceId == 0) {
        soundDeviceId = PlayWave(std::move(path));
        return;
    }
    if (!WavePlayer::Instance().Close(soundDeviceId))
        return;
    soundDeviceId = PlayWave(std::move(path));
}
