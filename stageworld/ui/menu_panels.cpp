/*
 * Runs the menu panels shown between runs, their cards, and the pause popup. Each panel reads
 * balances, levels and prices from the ApplicationManager singleton and writes them to its texts,
 * images and buttons; where that singleton is absent, the method gives up early. A coin purchase
 * follows one path: check the price, change the data, save, raise onCoinsChange, then redraw, so
 * listeners read the new balance. Handlers hold an eng::Ref to their owner and test it before use,
 * since a click, signal or tween may arrive after the owner is gone.
 */
#include "stageworld/ui/menu_panels.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/services/log.h"
#include "stageworld/player/input_manager.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/culture.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/ui_build.h"

namespace sw {

namespace {
ApplicationManager* shellOf() { return ApplicationManager::instance(); }
// An unset or dead reference is skipped, so a layout may leave out a text without its callers
// having to check.
void setText(const eng::Ref<eng::ui::Text>& t, const std::string& s) {
    if (eng::ui::Text* x = t.get()) x->setText(s);
}
// Adds a handler beside those already there and does not replace them, so wiring the same button
// twice would run the action twice per click.
void onClick(const eng::Ref<eng::ui::Button>& b, std::function<void()> f) {
    if (eng::ui::Button* x = b.get()) x->onClick += std::move(f);
}
}  // namespace

std::string formatBalance(long long value) {
    const ApplicationManager* a = shellOf();
    return formatN0(value, a ? a->currentCulture() : nullptr);
}

// ------------------------------------------------------------------ main

void MainPanel::remapReferences(const eng::CloneMap& map) {
    map.remap(m_startButton);
    map.remap(m_shopButton);
    map.remap(m_characterButton);
    map.remap(m_upgradesButton);
    map.remap(m_bestScoreText);
    map.remap(m_coinsText);
    map.remap(m_diamondsText);
    map.remap(m_shopRedDot);
}

void MainPanel::onCreate() {
    eng::Ref<MainPanel> self(this);
    onClick(m_characterButton, [self] {
        if (self && self->manager()) self->manager()->OpenPanel("character");
    });
    onClick(m_upgradesButton, [self] {
        if (self && self->manager()) self->manager()->OpenPanel("upgrades");
    });
    onClick(m_shopButton, [self] {
        if (self && self->manager()) self->manager()->OpenPanel("shop");
    });
    onClick(m_startButton, [self] {
        // The button obeys the same delay as the drag in onUpdate: with the default of 1.2, a tap
        // one second after the panel opens does nothing.
        if (MainSceneManager* s = MainSceneManager::current.get(); self && s && self->m_timer >= self->m_timeBeforeGameAvailable)
            s->Play();
    });
    // A closed panel ignores the change and catches up through the Refresh in onEnable.
    m_coinsId = ApplicationManager::onCoinsChange().add([self] {
        if (self && self->isOpen()) self->Refresh();
    });
}

void MainPanel::onEnable() {
    Refresh();
    m_timer = 0;
}

// Cancels a pending openCharacterPanelLater, so a panel that has been left does not open another
// one on its own.
void MainPanel::onDisable() { stopAllRoutines(); }

void MainPanel::Refresh() {
    const ApplicationManager* a = shellOf();
    if (!a) return;
    const GameDatas& d = a->datas();
    const GameSettings& g = a->config().game;
    setText(m_coinsText, formatBalance(d.coins()));
    setText(m_diamondsText, formatBalance(d.diamonds()));
    setText(m_bestScoreText, "Best " + formatBalance(d.bestScore()));
    const CharacterData& c = d.GetSelectedCharacterDatas();
    const int coins = d.coins();
    // A level's price is the current level times the base price: at power level 3 with a base of
    // 100, the dot needs 300 coins. One affordable item of the three is enough to light it.
    const bool power = coins >= c.powerLevel * g.powerBasePrice;
    const bool life = coins >= c.lifeLevel * g.lifeBasePrice;
    const bool character = coins >= g.characterBasePrice;
    m_affordable = power || life || character;
    if (eng::SceneObject* dot = m_shopRedDot.get()) dot->setActive(m_affordable);
    // Leads a new player to the upgrades: the two levels must add up to 2 at most, something must
    // be affordable and the selected id must be 0 or below. Levels 1 and 1 pass, 2 and 1 do not.
    if (c.powerLevel + c.lifeLevel <= 2 && m_affordable && d.selectedSkinId() <= 0)
        startRoutine(openCharacterPanelLater());
}

// Waits about a second of real time and then tests everything again, because the panel may have
// closed or a run may have started during the wait.
eng::Task MainPanel::openCharacterPanelLater() {
    co_await eng::realSeconds(1.01f);
    if (isOpen() && manager() && !(MainSceneManager::current && MainSceneManager::current->gamePlaying()))
        manager()->OpenPanel("character");
}

void MainPanel::onUpdate() {
    m_timer += world().time().deltaTime;
    // The timer restarts in onEnable, so the finger movement that closed another panel cannot
    // start a run straight away.
    if (m_timer < m_timeBeforeGameAvailable) return;
    MainSceneManager* s = MainSceneManager::current.get();
    const InputManager* input = InputManager::instance();
    if (!s || s->gamePlaying() || !input) return;
    // The threshold is compared with a squared length, which saves a root: with 0.05, a movement
    // of 0.3 (0.09) starts the run and one of 0.2 (0.04) does not.
    if (input->moveDelta().sqrMagnitude() > m_dragToStart) s->Play();
}

// ----------------------------------------------------------------- cards

void CharacterCard::remapReferences(const eng::CloneMap& map) {
    map.remap(m_lockImage);
    map.remap(m_characterParent);
    map.remap(m_character);
}

// Rebuilds the card for a character, so it may be called again on a card in use. An id outside the
// figure list leaves the card empty with its lock hidden; the carousel relies on this for the
// places beyond its first and last character.
void CharacterCard::Init(int id, float scale) {
    m_id = id;
    if (eng::SceneObject* old = m_character.get()) world().destroy(*old);
    m_character = nullptr;
    const ApplicationManager* a = shellOf();
    const std::vector<std::string>* figures = a ? &a->assets().shopSkinsPrefab : nullptr;
    if (eng::ui::Image* lock = m_lockImage.get()) lock->sceneObject().setActive(false);
    if (!figures || id < 0 || id >= int(figures->size())) return;
    eng::SceneObject* parent = m_characterParent ? m_characterParent.get() : &sceneObject();
    const std::string& sprite = (*figures)[size_t(id)];
    eng::Vec2 size{100, 100};
    // The size follows the sprite's own pixels: 100 wide at scale 120 gives 240 units. A sprite
    // the library does not find keeps the 100 by 100 default.
    if (const eng::Sprite* s = eng::SpriteLibrary::shared().find(sprite))
        size = {float(s->width) * scale / 50, float(s->height) * scale / 50};
    eng::ui::Image& fig = ui::image(*parent, "Figure", sprite, {ui::kCentre, size, {0, 40}});
    fig.preserveAspect = true;
    m_character = &fig.sceneObject();
    // Remembers the scale the figure was laid out for; slide divides by it to get the transform
    // scale, so the two must change together.
    figureScale = scale;
    const bool unlocked = a->datas().IsSkinUnlocked(id);
    // A locked character appears as a dark silhouette. The tint is never lifted here, so unlocking
    // needs another Init.
    if (!unlocked) fig.setColor({0.25f, 0.25f, 0.3f, 1});
    if (eng::ui::Image* lock = m_lockImage.get()) lock->setSprite(unlocked ? m_unlockedSprite : m_lockedSprite);
}

const std::vector<float>& UpgradeCharacterCard::fillAmountPerLevel() {
    static const std::vector<float> kFill{0,     0.072f, 0.142f, 0.217f, 0.3f,   0.358f, 0.421f, 0.495f,
                                          0.581f, 0.648f, 0.738f, 0.781f, 0.867f, 0.949f, 1};
    return kFill;
}

void UpgradeCharacterCard::remapReferences(const eng::CloneMap& map) {
    map.remap(m_levelFill);
    map.remap(m_levelText);
    map.remap(m_priceText);
    map.remap(m_diamondImage);
    map.remap(m_coinImage);
    map.remap(m_videoImage);
    map.remap(m_animator);
}

// Draws what it is given and checks no balance. The cost is that of the next level, and the
// currency only chooses which icon stands beside it.
void UpgradeCharacterCard::UpdateLevel(int level, int cost, int currency) {
    const auto& fill = fillAmountPerLevel();
    // The table has fifteen entries, so the clamp keeps level 15 on the last one and a negative
    // level on the first. Level 3 fills 0.217 of the bar.
    if (eng::ui::Image* f = m_levelFill.get()) f->setFillAmount(fill[size_t(std::clamp(level, 0, 14))]);
    setText(m_levelText, std::to_string(level) + "/15");
    setText(m_priceText, level >= kMaxLevel ? "MAX" : formatBalance(cost));
    // At the top level the price reads MAX, so all three currency icons are hidden whatever the
    // currency.
    if (eng::ui::Image* i = m_coinImage.get()) i->sceneObject().setActive(currency == 0 && level < kMaxLevel);
    if (eng::ui::Image* i = m_diamondImage.get()) i->sceneObject().setActive(currency == 1 && level < kMaxLevel);
    if (eng::ui::Image* i = m_videoImage.get()) i->sceneObject().setActive(currency == 2 && level < kMaxLevel);
}

// -------------------------------------------------------------- character

eng::Signal<int>& CharacterPanel::onCharacterChanged() {
    // One signal shared by all instances and built on first use, so a listener can subscribe
    // before any panel exists.
    static eng::Signal<int> s;
    return s;
}

void CharacterPanel::remapReferences(const eng::CloneMap& map) {
    map.remap(m_characterCardParent);
    map.remap(m_nextButton);
    map.remap(m_previousButton);
    map.remap(m_powerUpgradeCard);
    map.remap(m_lifeUpgradeCard);
    map.remap(m_sideArrowsUpgradeCard);
    map.remap(m_characterUpgradesSubPanel);
    map.remap(m_characterUnlockSubPanel);
    map.remap(m_buyCharacterButton);
    map.remap(m_buyPowerButton);
    map.remap(m_buyLifeButton);
    map.remap(m_buySideArrowsButton);
    map.remap(m_upgradeTuto);
    map.remap(m_coinsText);
    map.remap(m_diamondText);
    map.remap(m_nameText);
    map.remap(m_priceText);
    map.remap(m_animator);
}

CharacterCard* CharacterPanel::mainCard() const { return m_mainCard.get(); }

int CharacterPanel::figureCount() const {
    const ApplicationManager* a = shellOf();
    return a ? int(a->assets().shopSkinsPrefab.size()) : 0;
}

// Builds a card in code under the card parent, or under the panel itself if none is set. A card is
// returned even for an id with no figure, so the carousel always has something to move.
CharacterCard* CharacterPanel::makeCard(int id, eng::Vec2 at, float scale, bool main) {
    eng::SceneObject* parent = m_characterCardParent ? m_characterCardParent.get() : &sceneObject();
    eng::SceneObject& o = ui::element(*parent, "Card", {ui::kCentre, {440, 520}, at});
    CharacterCard& card = o.addComponent<CharacterCard>();
    card.m_characterParent = &o;
    eng::ui::Image& lock = ui::image(o, "Lock", "sw_ui_lock", {ui::kCentre, {96, 100}, {0, -245}});
    card.m_lockImage = &lock;
    card.Init(id, scale);
    // Init has just hidden the lock, so it is shown again here for the middle card alone, and only
    // if the id has a figure.
    if (main && card.m_lockImage) card.m_lockImage->sceneObject().setActive(id >= 0 && id < figureCount());
    return &card;
}

void CharacterPanel::onCreate() {
    eng::Ref<CharacterPanel> self(this);
    onClick(m_buyCharacterButton, [self] { if (self) self->BuyCharacter(); });
    onClick(m_buyLifeButton, [self] { if (self) self->BuyLife(); });
    onClick(m_buyPowerButton, [self] { if (self) self->BuyPower(); });
    onClick(m_nextButton, [self] { if (self) self->Next(); });
    onClick(m_previousButton, [self] { if (self) self->Previous(); });
    onClick(m_buySideArrowsButton, [self] { if (self) self->BuySideArrows(); });
    if (eng::Animator* a = m_animator.get())
        a->bindEvent("CloseEnd", [self](const eng::AnimationEvent&) {
            if (self) self->finishClose();
        });
    if (const ApplicationManager* a = shellOf()) m_currentCharacterID = a->datas().selectedSkinId();
}

// Opens on the selected character, whatever was being looked at last time. The cards are built
// anew, and the close flags must be cleared or the next BackAction would skip its animation.
void CharacterPanel::onEnable() {
    RefreshBalances();
    m_closeAnimationFinished = m_closeAnimationPlaying = false;
    if (const ApplicationManager* a = shellOf()) m_currentCharacterID = a->datas().selectedSkinId();
    for (auto* r : {&m_leftCard, &m_mainCard, &m_rightCard})
        if (CharacterCard* c = r->get()) world().destroy(c->sceneObject());
    m_leftCard = makeCard(m_currentCharacterID - 1, {-500, 200}, 120, false);
    m_mainCard = makeCard(m_currentCharacterID, {0, 0}, 220, true);
    m_rightCard = makeCard(m_currentCharacterID + 1, {500, 200}, 120, false);
    // A slide interrupted by closing may not have reached the callback that clears this, and Next
    // and Previous would then stay blocked.
    m_sliding = false;
    UpdateCharacter();
}

void CharacterPanel::RefreshBalances() {
    const ApplicationManager* a = shellOf();
    if (!a) return;
    const GameDatas& d = a->datas();
    // The hint shows until a level has been bought with coins, and only while the coins cover the
    // power base price, which is what level 1 costs to raise.
    if (eng::SceneObject* t = m_upgradeTuto.get())
        t->setActive(!d.tutoDone() && d.coins() >= a->config().game.powerBasePrice);
    setText(m_coinsText, formatBalance(d.coins()));
    setText(m_diamondText, formatBalance(d.diamonds()));
    // What cannot be bought now looks it: too dear, or at the top level.
    const GameSettings& g = a->config().game;
    auto canBuy = [](const eng::Ref<eng::ui::Button>& b, bool yes) {
        if (eng::ui::Button* button = b.get()) button->interactable = yes;
    };
    canBuy(m_buyCharacterButton, d.coins() >= g.characterBasePrice);
    // A locked character has no levels to price. Its upgrade buttons keep their last state, as
    // UpdateCharacter hides the sub-panel that belongs to upgrades.
    if (!d.IsSkinUnlocked(m_currentCharacterID)) return;
    const CharacterData& c = d.GetSelectedCharacterDatas();
    canBuy(m_buyPowerButton, c.powerLevel <= 14 && d.coins() >= c.powerLevel * g.powerBasePrice);
    canBuy(m_buyLifeButton, c.lifeLevel <= 14 && d.coins() >= c.lifeLevel * g.lifeBasePrice);
    // The first side arrows level costs diamonds, the later ones coins: at level 4 with a base of
    // 50 the button needs 200 coins. At level 15 it is off whatever the balance.
    canBuy(m_buySideArrowsButton, c.sideArrowsLevel <= 0 ? d.diamonds() >= g.unlockSideArrowsDiamondCost
                                                        : c.sideArrowsLevel <= 14 &&
                                                              d.coins() >= c.sideArrowsLevel * g.sideArrowsBasePrice);
}

// Brings the panel in line with m_currentCharacterID. Looking at an unlocked character also
// selects and saves it, while a locked one returns early, so the last owned character stays
// selected and no change is announced.
void CharacterPanel::UpdateCharacter() {
    ApplicationManager* a = shellOf();
    if (!a) return;
    GameDatas& d = a->datas();
    const GameSettings& g = a->config().game;
    const int id = m_currentCharacterID;
    setText(m_nameText, id >= 0 && id < int(characterNames.size()) ? characterNames[size_t(id)] : "");
    const bool unlocked = d.IsSkinUnlocked(id);
    if (eng::SceneObject* s = m_characterUnlockSubPanel.get()) s->setActive(!unlocked);
    if (eng::SceneObject* s = m_characterUpgradesSubPanel.get()) s->setActive(unlocked);
    if (!unlocked) {
        setText(m_priceText, formatBalance(g.characterBasePrice));
        RefreshBalances();
        return;
    }
    // Must come before GetSelectedCharacterDatas below, which reads by the selected id; otherwise
    // the cards would show the previous character's levels.
    if (d.selectedSkinId() != id) d.setSelectedSkinId(id);
    a->SaveGameDatas();
    const CharacterData& c = d.GetSelectedCharacterDatas();
    if (UpgradeCharacterCard* card = m_powerUpgradeCard.get()) card->UpdateLevel(c.powerLevel, c.powerLevel * g.powerBasePrice, 0);
    if (UpgradeCharacterCard* card = m_lifeUpgradeCard.get()) card->UpdateLevel(c.lifeLevel, c.lifeLevel * g.lifeBasePrice, 0);
    if (m_buySideArrowsButton)
        if (UpgradeCharacterCard* card = m_sideArrowsUpgradeCard.get()) {
            // Level 0 shows the unlocking price in diamonds (currency 1); from level 1 the price
            // is level times base in coins (currency 0).
            if (c.sideArrowsLevel <= 0) card->UpdateLevel(0, g.unlockSideArrowsDiamondCost, 1);
            else card->UpdateLevel(c.sideArrowsLevel, c.sideArrowsLevel * g.sideArrowsBasePrice, 0);
        }
    RefreshBalances();
    onCharacterChanged()(id);
}

void CharacterPanel::Next() {
    // Refusing a second step during a slide keeps the card references and the id in step with what
    // is moving. The last character is the end, with no wrap to the first.
    if (m_sliding || m_currentCharacterID >= figureCount() - 1) return;
    slide(1);
}

void CharacterPanel::Previous() {
    if (m_sliding || m_currentCharacterID <= 0) return;
    slide(-1);
}

// Moves the carousel one place. From character 2 with step 1: card 1 runs out to the left and is
// destroyed, card 2 goes to the left place, card 3 to the middle, and a new card 4 enters from the
// right. The id changes at once, but the selection waits for the arrival.
void CharacterPanel::slide(int step) {
    m_sliding = true;
    m_currentCharacterID += step;
    // The card on the far side leaves; the main card steps aside; the other comes to the middle.
    CharacterCard* leaving = (step > 0 ? m_leftCard : m_rightCard).get();
    CharacterCard* coming = (step > 0 ? m_rightCard : m_leftCard).get();
    CharacterCard* main = m_mainCard.get();
    auto moveCard = [this](CharacterCard* c, eng::Vec2 to, float scale, std::function<void()> done) {
        if (!c) {
            if (done) done();
            return;
        }
        auto* rt = c->sceneObject().getComponent<eng::ui::RectTransform>();
        eng::tween::vec2To(world().tweens(), rt->id(), [rt] { return rt->anchoredPosition(); },
                           [rt](eng::Vec2 v) { rt->setAnchoredPosition(v); }, to, 0.5f)
            .unscaled()
            .onComplete(done ? done : [] {});
        // Scales are relative to the layout scale: a figure built at 120 grows to 220 / 120, about
        // 1.83, in the middle and returns to 1 at the side.
        const float s = scale / c->figureScale;
        if (eng::SceneObject* fig = c->m_character.get())
            eng::tween::scaleTo(fig->transform(), s, 0.5f).unscaled();
    };
    const float side = float(step);
    if (leaving) {
        // The card is held by reference until the tween ends, because onEnable may have destroyed
        // it in the meantime.
        eng::Ref<eng::SceneObject> obj(&leaving->sceneObject());
        moveCard(leaving, {-side * 1000, 300}, leaving->figureScale, [obj] {
            if (obj) obj->world().destroy(*obj);
        });
    }
    if (main) {
        if (main->m_lockImage) main->m_lockImage->sceneObject().setActive(false);
        moveCard(main, {-side * 500, 200}, 120, nullptr);
    }
    eng::Ref<CharacterPanel> self(this);
    eng::Ref<CharacterCard> arrived(coming);
    // Arrival ends the slide: the lock appears, the next step is allowed, and UpdateCharacter
    // selects the character if it is unlocked.
    moveCard(coming, {0, 0}, 220, [self, arrived] {
        if (!self) return;
        if (CharacterCard* c = arrived.get())
            if (c->m_lockImage) c->m_lockImage->sceneObject().setActive(true);
        self->m_sliding = false;
        self->UpdateCharacter();
    });
    // The id has already moved on, so adding the step again gives the neighbour beyond the new
    // middle card. Past either end this is an empty card.
    CharacterCard* fresh = makeCard(m_currentCharacterID + step, {side * 1000, 300}, 120, false);
    moveCard(fresh, {side * 500, 200}, 120, nullptr);
    // The roles are handed over while the tweens still run, so m_mainCard is already the card on
    // its way to the middle.
    if (step > 0) {
        m_leftCard = main;
        m_mainCard = coming;
        m_rightCard = fresh;
    } else {
        m_rightCard = main;
        m_mainCard = coming;
        m_leftCard = fresh;
    }
    if (!coming) {
        m_sliding = false;
        UpdateCharacter();
    }
}

void CharacterPanel::BuyCharacter() {
    ApplicationManager* a = shellOf();
    if (!a) return;
    const int price = a->config().game.characterBasePrice;
    // An already unlocked character is refused too, so a second click cannot charge for it twice.
    if (a->datas().coins() < price || a->datas().IsSkinUnlocked(m_currentCharacterID)) return;
    if (eng::SceneObject* s = m_characterUpgradesSubPanel.get()) s->setActive(true);
    // One change, one save: the price and the character together.
    a->datas().setCoins(a->datas().coins() - price);
    a->datas().UnlockSkin(m_currentCharacterID);
    a->datas().SaveDatas();
    ApplicationManager::onCoinsChange()();
    if (CharacterCard* c = m_mainCard.get()) {
        // Builds the figure again without the dark tint. This also sets figureScale to 220, so the
        // next slide shrinks it by 120 / 220.
        c->Init(m_currentCharacterID, 220);
        if (c->m_lockImage) c->m_lockImage->sceneObject().setActive(false);
    }
    // The character now counts as unlocked, so this call selects it, swaps the sub-panels and
    // announces the change.
    UpdateCharacter();
    RefreshBalances();
}

// The level is a reference into the saved data and is raised in place. At level 3 with a base of
// 100 it takes 300 coins, stores level 4 and shows 400 as the next price. Returns false with
// nothing changed if the coins fall short or the level is already 15.
bool CharacterPanel::buyLevel(int& level, int basePrice, UpgradeCharacterCard* card) {
    ApplicationManager* a = shellOf();
    if (!a) return false;
    const int price = level * basePrice;
    if (a->datas().coins() < price || level > 14) return false;
    a->datas().setCoins(a->datas().coins() - price);
    ++level;
    a->datas().setTutoDone(true);
    // The level was written through the reference and not by a setter, so the data is marked as
    // changed before it is saved.
    a->datas().markDirty();
    a->datas().SaveDatas();
    ApplicationManager::onCoinsChange()();
    if (card) {
        card->UpdateLevel(level, level * basePrice, 0);
        if (eng::Animator* an = card->m_animator.get()) an->setTrigger("Upgrade");
    }
    RefreshBalances();
    return true;
}

void CharacterPanel::BuyPower() {
    ApplicationManager* a = shellOf();
    // The level raised belongs to the selected character, so a locked one on view must be stopped
    // here or the purchase would go to another character.
    if (!a || !a->datas().IsSkinUnlocked(m_currentCharacterID)) return;
    buyLevel(a->datas().GetSelectedCharacterDatas().powerLevel, a->config().game.powerBasePrice, m_powerUpgradeCard.get());
}

void CharacterPanel::BuyLife() {
    ApplicationManager* a = shellOf();
    if (!a || !a->datas().IsSkinUnlocked(m_currentCharacterID)) return;
    buyLevel(a->datas().GetSelectedCharacterDatas().lifeLevel, a->config().game.lifeBasePrice, m_lifeUpgradeCard.get());
}

void CharacterPanel::BuySideArrows() {
    ApplicationManager* a = shellOf();
    if (!a || !a->datas().IsSkinUnlocked(m_currentCharacterID)) return;
    GameDatas& d = a->datas();
    const GameSettings& g = a->config().game;
    int& level = d.GetSelectedCharacterDatas().sideArrowsLevel;
    // Level 0 means not yet owned: the unlock is paid in diamonds and goes straight to level 1.
    if (level <= 0) {
        if (d.diamonds() < g.unlockSideArrowsDiamondCost) return;
        level = 1;
        d.setDiamonds(d.diamonds() - g.unlockSideArrowsDiamondCost);
        d.SaveDatas();
    } else if (level <= 14) {
        if (d.coins() < level * g.sideArrowsBasePrice) return;
        // The price uses the level before the purchase, so the coins must be taken before the
        // increment: from level 4 with a base of 50 that is 200, not 250.
        d.setCoins(d.coins() - level * g.sideArrowsBasePrice);
        ++level;
        d.setTutoDone(true);
        d.SaveDatas();
        ApplicationManager::onCoinsChange()();
    } else {
        return;
    }
    if (UpgradeCharacterCard* card = m_sideArrowsUpgradeCard.get()) {
        // The level is at least 1 here, so the next price is in coins, even just after an unlock
        // paid in diamonds.
        card->UpdateLevel(level, level * g.sideArrowsBasePrice, 0);
        if (eng::Animator* an = card->m_animator.get()) an->setTrigger("Upgrade");
    }
    RefreshBalances();
}

void CharacterPanel::finishClose() {
    // Set before Back is called, so that a BackAction asked from there answers true and does not
    // start the animation again.
    m_closeAnimationFinished = true;
    m_closeAnimationPlaying = false;
    if (UIManager* m = manager()) m->Back();
}

// Answers whether the panel may close now. The first call starts the animation and says no, calls
// during it say no without triggering it again, and after finishClose the answer is yes.
bool CharacterPanel::BackAction() {
    if (m_closeAnimationFinished) return true;
    eng::Animator* a = m_animator.get();
    if (!a) return true;  // nothing to play: close at once
    if (m_closeAnimationPlaying) return false;
    m_closeAnimationPlaying = true;
    a->setTrigger("Close");
    return false;
}

// ------------------------------------------------------------- upgrades

long long UpgradeCard::fibonacci(int n) {
    long long a = 1, b = 1;  // F(0), F(1)
    for (int i = 2; i <= n; ++i) {
        const long long c = a + b;
        a = b;
        b = c;
    }
    return n <= 1 ? 1 : b;
}

void UpgradeCard::remapReferences(const eng::CloneMap& map) {
    map.remap(m_levelText);
    map.remap(m_effectText);
    map.remap(m_nameText);
    map.remap(m_upgradeButton);
}

void UpgradeCard::onCreate() {
    onClick(m_upgradeButton, [self = eng::Ref<UpgradeCard>(this)] { if (self) self->Buy(); });
}

void UpgradeCard::onStart() {
    // The subscription keeps the card's price button right when coins are spent elsewhere. Its id
    // is kept so that onDestroy can remove it.
    m_coinsId = ApplicationManager::onCoinsChange().add([self = eng::Ref<UpgradeCard>(this)] {
        if (self) self->Refresh();
    });
    Refresh();
}

void UpgradeCard::onDestroy() {
    // Zero means onStart never ran, so there is no subscription to remove.
    if (m_coinsId) ApplicationManager::onCoinsChange().remove(m_coinsId);
}

void UpgradeCard::Refresh() {
    const ApplicationManager* a = shellOf();
    if (!a) return;
    const GameSettings& g = a->config().game;
    m_level = a->datas().GetPowerUpLevel(int(m_type));
    // At level 5 with a base of 100 the cost is 8 × 100 = 800. The product is formed in long long
    // and capped at two thousand million, which still fits an int.
    m_cost = int(std::min<long long>(fibonacci(m_level) * g.baseUpgradeCost, 2000000000));
    setText(m_levelText, "Level " + std::to_string(m_level));
    if (m_type == PowerUpType::LifePotion) {
        const auto& heal = g.healPerLevel;
        // Levels beyond the table use its last entry. The empty case must be caught first, as the
        // clamp would otherwise get an upper bound of -1.
        setText(m_effectText, heal.empty() ? "" : std::to_string(heal[size_t(std::clamp(m_level, 0, int(heal.size()) - 1))]) + "%");
    } else {
        // Each level adds one second: a base time of 5 at level 3 reads 8s.
        setText(m_effectText, std::to_string(g.basePowerUpTime + m_level) + "s");
    }
    if (eng::ui::Button* b = m_upgradeButton.get()) {
        b->interactable = a->datas().coins() >= m_cost;
        if (eng::ui::Text* t = ui::buttonLabel(*b)) t->setText(formatBalance(m_cost));
    }
}

void UpgradeCard::Buy() {
    ApplicationManager* a = shellOf();
    // Pays the cost worked out by the last Refresh, the same one shown on the button.
    if (!a || a->datas().coins() < m_cost) return;
    a->datas().setCoins(a->datas().coins() - m_cost);
    a->datas().IncreasePowerUpLevel(int(m_type));
    a->datas().SaveDatas();
    ApplicationManager::onCoinsChange()();
    Refresh();
}

// ----------------------------------------------------------------- shop

void ShopCard::remapReferences(const eng::CloneMap& map) {
    map.remap(m_selectButton);
    map.remap(m_skinImage);
    map.remap(m_selectTickMark);
    map.remap(m_lock);
    map.remap(m_background);
    map.remap(m_backgroundOutline);
}

void ShopCard::onCreate() {
    onClick(m_selectButton, [self = eng::Ref<ShopCard>(this)] {
        // The card only reports the click with its id; its own look changes when Configure or
        // setState is called.
        if (self) self->onSelect(self->m_id);
    });
}

void ShopCard::Configure(int id) {
    m_id = id;
    const ApplicationManager* a = shellOf();
    if (!a) return;
    // Selected is tested first, because the selected character would otherwise show as merely
    // unlocked.
    if (a->datas().selectedSkinId() == id) setState(State::Selected);
    else setState(a->datas().IsSkinUnlocked(id) ? State::Unlocked : State::Locked);
}

void ShopCard::setState(State s) {
    m_state = s;
    if (eng::SceneObject* l = m_lock.get()) l->setActive(s == State::Locked);
    if (eng::SceneObject* t = m_selectTickMark.get()) t->setActive(s == State::Selected);
    // A locked card keeps the background colour it has, so the one from the layout stands until
    // the card is first unlocked.
    if (eng::ui::Image* b = m_background.get(); b && s != State::Locked) b->setColor(m_unlockedBackgroundColor);
    if (eng::SceneObject* f = m_skinImage.get())
        if (auto* img = f->getComponent<eng::ui::Image>())
            img->setColor(s == State::Locked ? eng::Color{0.25f, 0.25f, 0.25f, 1} : eng::Color::white());
    if (eng::ui::Image* o = m_backgroundOutline.get())
        o->setColor(s == State::Selected ? m_selectedBackgroundOutlineColor : m_backgroundOutlineColor);
}

bool CardsPanel::BackAction() {
    if (m_closeAnimationFinished) return true;
    eng::Animator* a = m_animator.get();
    if (!a) return true;
    if (m_closeAnimationPlaying) return false;
    m_closeAnimationPlaying = true;
    a->setTrigger("Close");
    return false;
}

void CardsPanel::onEnable() {
    m_closeAnimationFinished = m_closeAnimationPlaying = false;
    const ApplicationManager* a = shellOf();
    if (a) setText(m_coinsText, formatBalance(a->datas().coins()));
    eng::Log::info(std::string(m_closeAnimationFinished ? "True" : "False") + "--" + (m_closeAnimationPlaying ? "True" : "False"));
    // The list mixes card kinds, and each cast picks out its own; an empty reference casts to null
    // and is skipped. Reading the data again here shows purchases and choices made while the panel
    // was closed.
    for (auto& c : m_cards) {
        if (auto* u = dynamic_cast<UpgradeCard*>(c.get())) u->Refresh();
        if (auto* s = dynamic_cast<ShopCard*>(c.get())) s->Configure(s->characterId());
    }
}

// ---------------------------------------------------------------- pause

void PausePopup::remapReferences(const eng::CloneMap& map) {
    map.remap(m_sensitivitySlider);
    map.remap(m_confirmButton);
    map.remap(m_cancelButton);
    map.remap(m_sensitivityText);
}

namespace {
// One decimal, as the slider's steps are read.
std::string sensitivityLabel(float v) {
    // Rounds before splitting, so a carry reaches the whole part: 0.96 becomes 10 tenths and reads
    // 1.0, and 1.26 reads 1.3. Meant for values of zero and above.
    const int tenths = int(std::lround(v * 10));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
}  // namespace

void PausePopup::onCreate() {
    eng::Ref<PausePopup> self(this);
    onClick(m_confirmButton, [self] {
        if (!self) return;
        // The popup is closed before the run is told to quit; the cancel button keeps the same
        // order with Resume.
        if (UIManager* m = self->manager()) m->ClosePopup();
        if (MainSceneManager* s = MainSceneManager::current.get()) s->OnQuitGame(0);
    });
    onClick(m_cancelButton, [self] {
        if (!self) return;
        if (UIManager* m = self->manager()) m->ClosePopup();
        if (MainSceneManager* s = MainSceneManager::current.get()) s->Resume();
    });
    if (auto* slider = dynamic_cast<eng::ui::Slider*>(m_sensitivitySlider.get()))
        slider->onValueChanged += [self](float v) {
            InputManager::setSensitivity(v);
            // The label reads the value back from InputManager, so it shows the sensitivity held
            // there and not the raw slider position.
            if (self) setText(self->m_sensitivityText, sensitivityLabel(InputManager::sensitivity()));
        };
}

void PausePopup::onEnable() {
    if (auto* slider = dynamic_cast<eng::ui::Slider*>(m_sensitivitySlider.get()))
        slider->setValueWithoutNotify(InputManager::sensitivity());
    setText(m_sensitivityText, sensitivityLabel(InputManager::sensitivity()));
}

// Leaving by the back action counts as cancel: the run resumes. There is no close animation to
// wait for, so the answer is true at once.
bool PausePopup::BackAction() {
    if (MainSceneManager* s = MainSceneManager::current.get()) s->Resume();
    return true;
}

}  // namespace sw
