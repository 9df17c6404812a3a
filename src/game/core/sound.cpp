/*
 * Drives music and sound effects through cx.host, with the ticked boxes and soundFailed in g.Alku
 * deciding whether a call is made. InitialiseSounds comes first, because it sets the soundFailed
 * flag that the later functions consult. Music then goes from PickAndLoadTrack to StartMusic; when
 * a track ends, TrackEnded loads another and raises Timer2, and MusicPauseOver starts it.
 */
#include "game/core/sound.h"

#include <string>

#include "game/core/numbers.h"

namespace vorsti {

bool MusicOn(const GameRecord& g) { return g.Alku.Musiikit == 1 && !g.Alku.soundFailed; }
bool EffectsOn(const GameRecord& g) { return EffectsTicked(g) && !g.Alku.soundFailed; }
bool EffectsTicked(const GameRecord& g) { return g.Alku.Tehosteet == 1; }

void PlayMenuSound(Context& cx, int n) {
    if (!EffectsOn(cx.g)) return;
    if (cx.host.soundSetSlot(SoundControl::Alku, n))
        cx.host.soundPlaySample(SoundControl::Alku, false);
}

void InitialiseSounds(Context& cx) {
    // Cleared before MusicOn and EffectsOn are asked, since both read it; a failure left from an
    // earlier game would otherwise keep this one silent.
    cx.g.Alku.soundFailed = false;
    const bool music = MusicOn(cx.g);
    const bool effects = EffectsOn(cx.g);
    if (!music && !effects) return;
    if (!cx.host.soundInitialise(SoundControl::Alku)) {
        cx.host.message(std::string(kSoundInitFailed));
        // One message, then silence: no further sound call for this game.
        cx.g.Alku.soundFailed = true;
        return;
    }
    if (!effects) return;
    bool ok = true;
    // A failed slot only clears ok, so the remaining samples are still tried and several failures
    // give one message.
    auto load = [&](SoundControl c, int slot, std::string_view file) {
        if (!cx.host.soundSetSlot(c, slot) || !cx.host.soundLoadSample(c, std::string(file)))
            ok = false;
    };
    // Menu sounds are indexed from 0 and race sounds by slot number, hence slot - 1 here and plain
    // slot in the next loop.
    for (int slot = 1; slot <= 5; ++slot) load(SoundControl::Alku, slot, kMenuSounds[slot - 1]);
    for (int slot = 1; slot <= 11; ++slot)
        if (slot != 10) load(SoundControl::tie, slot, kRaceSounds[slot]);
    if (!ok) cx.host.message(std::string(kSoundInitFailed));
}

namespace {
int DrawTrack(Context& cx) {
    cx.random.seedFromClock();
    // A draw of 0.99 gives 11.88, floored to 11, so track 12; the range 1 to 12 keeps TrackPath's
    // n - 1 inside kTracks.
    return static_cast<int>(Int(12 * cx.random.rnd())) + 1;
}
std::string TrackPath(int n) { return "\\Musa\\" + std::string(kTracks[n - 1]); }
}  // namespace

bool PickAndLoadTrack(Context& cx) {
    if (!MusicOn(cx.g)) return true;
    cx.g.Alku.track = DrawTrack(cx);
    return cx.host.musicLoad(SoundControl::Alku, TrackPath(cx.g.Alku.track));
}

bool StartMusic(Context& cx) {
    if (!MusicOn(cx.g)) return true;
    return cx.host.musicPlay(SoundControl::Alku);
}

void TrackEnded(Context& cx) {
    if (!MusicOn(cx.g)) return;
    cx.g.Alku.track = DrawTrack(cx);
    // The old track is released before the new one is loaded, and a failed release skips the load.
    const bool released = cx.host.musicReleaseOld(SoundControl::Alku);
    const bool loaded =
        released && cx.host.musicLoad(SoundControl::Alku, TrackPath(cx.g.Alku.track));
    if (!loaded) {
        cx.host.message(std::string(kNextTrackFailed));
        return;
    }
    cx.g.Alku.Timer2 = true;
}

void MusicPauseOver(Context& cx) {
    cx.g.Alku.Timer2 = false;
    if (!cx.host.musicPlay(SoundControl::Alku)) cx.host.message(std::string(kTrackStartFailed));
}

void StopAndReleaseMusic(Context& cx) {
    if (!MusicOn(cx.g)) return;
    cx.host.musicStop(SoundControl::Alku);
    cx.host.musicRelease(SoundControl::Alku);
}

void ReleaseSamples(Context& cx) {
    if (!EffectsOn(cx.g)) return;
    for (int slot = 1; slot <= 5; ++slot) {
        cx.host.soundSetSlot(SoundControl::Alku, slot);
        cx.host.soundReleaseSample(SoundControl::Alku);
    }
    for (int slot = 1; slot <= 11; ++slot) {
        cx.host.soundSetSlot(SoundControl::tie, slot);
        cx.host.soundReleaseSample(SoundControl::tie);
    }
}

}  // namespace vorsti
