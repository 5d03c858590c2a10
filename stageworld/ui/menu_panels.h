#pragma once
// The menus between runs: the main panel (balances; a drag anywhere starts
// the run), the character panel (a carousel where a locked character is
// bought with coins and an unlocked one is chosen and upgraded: power, life
// and side arrows up to level 15), the upgrades panel (one card per power-up
// kind) and the shop (every character, chosen from there).
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "stageworld/player/power_up.h"
#include "stageworld/ui/framework/panel.h"

namespace eng {
class Animator;
class Task;
}  // namespace eng
namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace sw {

struct CharacterData;

// "n0": whole numbers grouped by thousands in the application's culture.
std::string formatBalance(long long value);

class MainPanel : public eng::ComponentT<MainPanel, Panel> {
public:
    float m_dragToStart = 0.05f;  // squared canvas units... of a frame's finger movement
    float m_timeBeforeGameAvailable = 1.2f;
    eng::Ref<eng::ui::Button> m_startButton, m_shopButton, m_characterButton, m_upgradesButton;
    eng::Ref<eng::ui::Text> m_bestScoreText, m_coinsText, m_diamondsText;
    eng::Ref<eng::SceneObject> m_shopRedDot;

    float timer() const { return m_timer; }
    bool anyAffordable() const { return m_affordable; }
    void Refresh();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task openCharacterPanelLater();
    float m_timer = 0;
    bool m_affordable = false;
    uint32_t m_coinsId = 0;
};

// A card of the carousel: the character's figure and its lock.
class CharacterCard : public eng::ComponentT<CharacterCard> {
public:
    eng::Ref<eng::ui::Image> m_lockImage;
    eng::Ref<eng::SceneObject> m_characterParent;
    eng::Ref<eng::SceneObject> m_character;  // the shown figure
    std::string m_lockedSprite = "sw_ui_lock";
    std::string m_unlockedSprite = "sw_ui_unlocked";
    int characterId() const { return m_id; }
    float figureScale = 120;

    void Init(int id, float scale);
    void remapReferences(const eng::CloneMap& map) override;

private:
    int m_id = -1;
};

// A level card of the character panel: fill by level, "L/15", the price in coins or diamonds.
class UpgradeCharacterCard : public eng::ComponentT<UpgradeCharacterCard> {
public:
    static const std::vector<float>& fillAmountPerLevel();
    static constexpr int kMaxLevel = 15;
    eng::Ref<eng::ui::Image> m_levelFill;
    eng::Ref<eng::ui::Text> m_levelText, m_priceText;
    eng::Ref<eng::ui::Image> m_diamondImage, m_coinImage, m_videoImage;
    eng::Ref<eng::Animator> m_animator;

    void UpdateLevel(int level, int cost, int currency);  // currency: 0 coins, 1 diamonds, 2 video
    void remapReferences(const eng::CloneMap& map) override;
};

class CharacterPanel : public eng::ComponentT<CharacterPanel, Panel> {
public:
    static eng::Signal<int>& onCharacterChanged();

    eng::Ref<eng::SceneObject> m_characterCardParent;
    eng::Ref<eng::ui::Button> m_nextButton, m_previousButton;
    eng::Ref<UpgradeCharacterCard> m_powerUpgradeCard, m_lifeUpgradeCard, m_sideArrowsUpgradeCard;
    eng::Ref<eng::SceneObject> m_characterUpgradesSubPanel, m_characterUnlockSubPanel;
    eng::Ref<eng::ui::Button> m_buyCharacterButton, m_buyPowerButton, m_buyLifeButton, m_buySideArrowsButton;
    eng::Ref<eng::SceneObject> m_upgradeTuto;
    eng::Ref<eng::ui::Text> m_coinsText, m_diamondText, m_nameText, m_priceText;
    eng::Ref<eng::Animator> m_animator;
    std::vector<std::string> characterNames;

    int currentCharacterID() const { return m_currentCharacterID; }
    CharacterCard* mainCard() const;
    bool sliding() const { return m_sliding; }

    void Next();
    void Previous();
    void BuyCharacter();
    void BuyPower();
    void BuyLife();
    void BuySideArrows();
    bool BackAction() override;
    void RefreshBalances();

    void onCreate() override;
    void onEnable() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    int figureCount() const;
    CharacterCard* makeCard(int id, eng::Vec2 at, float scale, bool main);
    void UpdateCharacter();
    void slide(int step);
    void finishClose();
    bool buyLevel(int& level, int basePrice, UpgradeCharacterCard* card);

    int m_currentCharacterID = 0;
    eng::Ref<CharacterCard> m_leftCard, m_rightCard, m_mainCard;
    bool m_closeAnimationFinished = false, m_closeAnimationPlaying = false;
    bool m_sliding = false;
};

// One power-up kind's level, bought for F(level) × the base cost (F: 1, 1, 2, 3, 5, 8, ...).
class UpgradeCard : public eng::ComponentT<UpgradeCard> {
public:
    PowerUpType m_type = PowerUpType::PowerDrink;
    eng::Ref<eng::ui::Text> m_levelText, m_effectText, m_nameText;
    eng::Ref<eng::ui::Button> m_upgradeButton;

    static long long fibonacci(int n);
    int level() const { return m_level; }
    int cost() const { return m_cost; }
    void Refresh();
    void Buy();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    int m_level = 0;
    int m_cost = 0;
    uint32_t m_coinsId = 0;
};

class ShopCard : public eng::ComponentT<ShopCard> {
public:
    enum class State { Locked = 0, Unlocked = 1, Selected = 2 };
    eng::Ref<eng::ui::Button> m_selectButton;
    eng::Ref<eng::SceneObject> m_skinImage, m_selectTickMark, m_lock;
    eng::Ref<eng::ui::Image> m_background, m_backgroundOutline;
    eng::Color m_unlockedBackgroundColor = eng::Color::white();
    eng::Color m_backgroundOutlineColor = eng::Color::white();
    eng::Color m_selectedBackgroundOutlineColor = eng::Color::white();
    eng::Signal<int> onSelect;

    int characterId() const { return m_id; }
    State state() const { return m_state; }
    void Configure(int id);
    void setState(State s);

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    int m_id = 0;
    State m_state = State::Locked;
};

// The upgrades panel and the shop: a list of cards and a close that waits for its animation.
class CardsPanel : public eng::ComponentT<CardsPanel, Panel> {
public:
    eng::Ref<eng::ui::Text> m_coinsText;
    eng::Ref<eng::Animator> m_animator;
    std::vector<eng::Ref<eng::Component>> m_cards;

    bool BackAction() override;
    void onEnable() override;

private:
    bool m_closeAnimationFinished = false, m_closeAnimationPlaying = false;
};

// The pause popup: the touch sensitivity, and leave the run or go on.
class PausePopup : public eng::ComponentT<PausePopup, Panel> {
public:
    eng::Ref<eng::Component> m_sensitivitySlider;
    eng::Ref<eng::ui::Button> m_confirmButton, m_cancelButton;
    eng::Ref<eng::ui::Text> m_sensitivityText;
    void onCreate() override;
    void onEnable() override;
    bool BackAction() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace sw
