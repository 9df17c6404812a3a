#pragma once
// Music and sound: the menu sounds and the music on the start screen's
// control, the race sounds on the race screen's control.
#include <array>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::array<std::string_view, 5> kMenuSounds = {
    "/äänet/ääni1.wav", "/äänet/ääni2.wav", "/äänet/ääni3.wav", "/äänet/Kassa.wav",
    "/äänet/selaus.wav"};

// Race sounds by slot (slot 10, the engine, is loaded by the race itself).
inline constexpr std::array<std::string_view, 12> kRaceSounds = {"",
                                                                 "/äänet/valo1.wav",
                                                                 "/äänet/valo2.wav",
                                                                 "/äänet/burnout2.wav",
                                                                 "/äänet/yleisö.wav",
                                                                 "/äänet/leikkaa.wav",
                                                                 "/äänet/tyhjäkumi.wav",
                                                                 "/äänet/räjähdys.wav",
                                                                 "/äänet/ahto.wav",
                                                                 "/äänet/turbo.wav",
                                                                 "",
                                                                 "/äänet/paukku.wav"};

// Tracks 1 to 12 of the random pick.
inline constexpr std::array<std::string_view, 12> kTracks = {
    "tekno1.mo3", "tekno2.mo3", "teema.mo3", "punk.mo3",  "poppis.mo3", "ovela.mo3",
    "metal.mo3",  "hamy.mo3",   "funk.mo3",  "hidas.mo3", "lyhyt.mo3",  "funk2.mo3"};

inline constexpr std::string_view kSoundInitFailed =
    "Käyttöjärjestelmäsi ei tue Rimpo2 ääniä. Rekisteröi Rimpo2 ja aja vorstipeli uudestaan. "
    "Vian jatkuessa asenna Rimpo2 koneellesi, jonka voit ladata vorstipelin kotisivuilta. Vian "
    "jatkuessa älä käytä pelissä ääniä tai musiikkia.";
inline constexpr std::string_view kNextTrackFailed =
    "Musiikin soitossa esiintyi virhe. Rekisteröi Rimpo2 koneellesi, tai asenna Rimpo2. Vian "
    "jatkuessa älä käytä ääniä tai musiikkeja päällä.";
inline constexpr std::string_view kTrackStartFailed =
    "Rimpo2 suoritti vikatilan. Rekisteröi Rimpo tai asenna se koneellesi. Ongelman jatkuessa "
    "poista äänet ja musiikit käytöstä.";

// Whether music and sound effects play: ticked on the start screen, and the
// control was initialised for this game.
bool MusicOn(const GameRecord& g);
bool EffectsOn(const GameRecord& g);
// Whether the "Tehosteet" box is ticked, whether or not the control opened:
// the race's gear model follows the box, never the sound hardware.
bool EffectsTicked(const GameRecord& g);

// Plays menu sound n (1 to 5) once, when sound effects are on.
void PlayMenuSound(Context& cx, int n);
// New game and opened game: initialise the control and load the samples.
// A failure is reported once and the game goes on without sound.
void InitialiseSounds(Context& cx);
// Draws a track 1 to 12 and loads it without starting it. False when the
// control could not load it.
bool PickAndLoadTrack(Context& cx);
// Starts the loaded track. False when the control failed.
bool StartMusic(Context& cx);
// The control reported the end of a track: load the next one and start the
// short pause (`Timer2`) after which it plays.
void TrackEnded(Context& cx);
// `Timer2` tick: stop the pause and play the loaded track.
void MusicPauseOver(Context& cx);
// Failures while stopping and releasing are passed over silently.
void StopAndReleaseMusic(Context& cx);
void ReleaseSamples(Context& cx);

}  // namespace vorsti
