#pragma once

#include <functional>
#include <string>
#include <vector>

#include "com/security/model/OpenALSound.h"
#include "com/security/model/OpenALSoundSystem.h"

// The module's sound effects: one call per effect, all played on the one shared 2D source.
// Every call is silent while no sound system exists (before start-up, or in tests).
class SoundManager {
public:
    // Made at start-up and kept for the process.
    static OpenALSoundSystem* openALSoundSystem;
    static OpenALSound2D* sound;

    // Creates the sound system (default device, or the named one) and the shared source; in
    // the background, the effects are silent until the device is open.
    static void createSoundSystem(const char* deviceName = nullptr,
                                  OpenALSoundSystem::Opening opening = OpenALSoundSystem::Opening::Now);
    // Frees both (tests; process end).
    static void destroySoundSystem();

    // Called with the effect file of every play, sound system or not (tests; null: none).
    static void setPlayObserver(std::function<void(const char* file)> observer);

    // The 21 effect files, in table order.
    static const std::vector<std::string>& effectFiles();
    // Loads every effect file now instead of on its first play.
    static void cacheAllSound();

    static void playArrangeCard();
    static void playButtonClick();
    static void playCloseWindow();
    static void playDealCard();
    static void playEatCard();
    static void playEndGame();
    static void playGetCard();
    static void playGetChip();
    static void playMom();
    static void playShowPhom();
    static void playShowWindow();
    static void playSpendCard();
    static void playThrowCard();
    static void playTimeUp();
    static void playU();
    static void playWin();
    static void playerInRoom();
    static void playerOutRoom();
    static void playDiceRolling();
    static void playWining();
    static void playLost();

private:
    static void play(const char* file);
};
