#pragma once
// The reward keys: the contract between the placements that ask for a
// rewarded video and the reward each watched video pays out.
namespace rs::RewardKey {

constexpr int None = -1;            // trying a hero: only the caller's success
constexpr int CoinOffer = 1;        // the open popup collects its gift times 2
constexpr int EnergyOffer = 3;      // the open popup collects its gift
constexpr int IdleCoins = 4;        // the open popup collects, doubled if it says so, times 2
constexpr int PopupFromCode = 6;    // the same, and the popup records its advert
constexpr int Wheel = 8;            // the wheel pays times 4
constexpr int CoinTrade = 10;       // the caller's success pays
constexpr int EndOfLevel = 12;      // the end-of-run screen pays the run's coins times 4
constexpr int Revive = 14;          // the end-of-run screen revives
constexpr int EnergyTrade = 15;     // 50 energy
constexpr int FirstGemOffer = 16;   // 16..21: the gem offers
constexpr int LastGemOffer = 21;

constexpr int kEnergyTradeAmount = 50;

}  // namespace rs::RewardKey
