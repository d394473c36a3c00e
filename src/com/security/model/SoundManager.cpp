/*
 * Turns each named effect into a play of its file on one shared source. The public play methods
 * all go through play(), which first tells the observer and then hands the file to the source if
 * there is one. createSoundSystem makes the system and then the source on top of it;
 * destroySoundSystem takes them down in reverse and leaves both pointers null, which is what
 * silences the effects. cacheAllSound needs the system to exist, so it does nothing when called
 * earlier.
 */
#include "com/security/model/SoundManager.h"

namespace {

// Resource names of the effects. A new one must also be listed in effectFiles(), or
// cacheAllSound() passes it over.
const char* const kArrangeCard = "RHccXkbl";
const char* const kButtonClick = "tlEWHCnl";
const char* const kCloseWindow = "AYKYXMxF";
const char* const kDealCard = "fhFDrGuc";
const char* const kEatCard = "WvEwTODd";
const char* const kEndGame = "kdZbffkd";
const char* const kGetCard = "ucpAMtZU";
const char* const kGetChip = "IPhSGCnV";
const char* const kMom = "GNbjbsfx";
const char* const kShowPhom = "VPjhDxTE";
const char* const kShowWindow = "cLiUmSPU";
const char* const kSpendCard = "PyjCQZOw";
const char* const kThrowCard = "HvtmBTne";
const char* const kTimeUp = "IFyFJyQS";
const char* const kU = "ihjYOHGF";
const char* const kWin = "pqNYllPW";
const char* const kInRoom = "ZHxkdNWE";
const char* const kOutRoom = "yFBDvITK";
const char* const kDiceRolling = "MiCXDVFN";
const char* const kWining = "BHsnmoaW";
const char* const kLost = "qjlmtfCi";

}  // namespace

OpenALSoundSystem* SoundManager::openALSoundSystem = nullptr;
OpenALSound2D* SoundManager::sound = nullptr;

void SoundManager::createSoundSystem(const char* deviceName, OpenALSoundSystem::Opening opening) {
    // Frees an earlier pair first, so a repeated call does not leak it; on the first call both
    // pointers are null and the deletes do nothing.
    destroySoundSystem();
    openALSoundSystem = new OpenALSoundSystem(deviceName, opening);
    sound = new OpenALSound2D(openALSoundSystem);
}

void SoundManager::destroySoundSystem() {
    // The source goes before the context it lives in.
    delete sound;
    // Nulled so that play() and a second destroy see no source instead of a dangling pointer.
    sound = nullptr;
    delete openALSoundSystem;
    openALSoundSystem = nullptr;
}

const std::vector<std::string>& SoundManager::effectFiles() {
    // Built once, on the first call, so the returned reference stays valid after it.
    static const std::vector<std::string> files = {
        kArrangeCard, kButtonClick, kCloseWindow, kDealCard,   kEatCard,     kEndGame,   kGetCard,
        kGetChip,     kMom,         kShowPhom,    kShowWindow, kSpendCard,   kThrowCard, kTimeUp,
        kU,           kWin,         kInRoom,      kOutRoom,    kDiceRolling, kWining,    kLost};
    return files;
}

void SoundManager::cacheAllSound() {
    if (!openALSoundSystem) return;
    for (const std::string& file : effectFiles()) openALSoundSystem->PreloadSound(file);
}

namespace {
std::function<void(const char*)>& playObserver() {
    // A function-local static is built on first use, so an observer can be set before this file's
    // own statics are initialised.
    static std::function<void(const char*)> observer;
    return observer;
}
}  // namespace

void SoundManager::setPlayObserver(std::function<void(const char* file)> observer) {
    playObserver() = std::move(observer);
}

void SoundManager::play(const char* file) {
    // The pointer handed on is one of the constants above, so an observer may keep it without
    // copying the text.
    if (playObserver()) playObserver()(file);
    if (sound) sound->Play(file);
}

void SoundManager::playArrangeCard() {
    play(kArrangeCard);
}
void SoundManager::playButtonClick() {
    play(kButtonClick);
}
void SoundManager::playCloseWindow() {
    play(kCloseWindow);
}
void SoundManager::playDealCard() {
    play(kDealCard);
}
void SoundManager::playEatCard() {
    play(kEatCard);
}
void SoundManager::playEndGame() {
    play(kEndGame);
}
void SoundManager::playGetCard() {
    play(kGetCard);
}
void SoundManager::playGetChip() {
    play(kGetChip);
}
void SoundManager::playMom() {
    play(kMom);
}
void SoundManager::playShowPhom() {
    play(kShowPhom);
}
void SoundManager::playShowWindow() {
    play(kShowWindow);
}
void SoundManager::playSpendCard() {
    play(kSpendCard);
}
void SoundManager::playThrowCard() {
    play(kThrowCard);
}
void SoundManager::playTimeUp() {
    play(kTimeUp);
}
void SoundManager::playU() {
    play(kU);
}
void SoundManager::playWin() {
    play(kWin);
}
void SoundManager::playerInRoom() {
    play(kInRoom);
}
void SoundManager::playerOutRoom() {
    play(kOutRoom);
}
void SoundManager::playDiceRolling() {
    play(kDiceRolling);
}
// Not the same effect as playWin(): this one plays kWining, that one kWin.
void SoundManager::playWining() {
    play(kWining);
}
void SoundManager::playLost() {
    play(kLost);
}
