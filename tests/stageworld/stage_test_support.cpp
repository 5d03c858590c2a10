/*
 * Builds the ground that stage tests stand on: content with a save, a small scene for entities to
 * live in, and a player. The constructor makes only the content, so a test can adjust it before
 * buildShell() hands it to the application manager. The player comes separately, and templates can
 * be registered at any point before they are used.
 */
#include "tests/stageworld/stage_test_support.h"

#include <unistd.h>

#include "engine/scene/scene_manager.h"
#include "stageworld/shell/save_storage.h"

namespace sw::testing {

namespace fs = std::filesystem;

// A test "A/0" of suite "Save" in process 42 gets runestorm_stage_42/Save.A_0; the slash of a
// parameterised name would otherwise nest folders. A second call in the same test empties the
// folder again, so keep the path.
fs::path testFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no_test";
    for (char& c : name)
        if (c == '/') c = '_';
    fs::path p = fs::temp_directory_path() / ("runestorm_stage_" + std::to_string(::getpid())) / name;
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p);
    return p;
}

std::string stageDataDir() { return (fs::path(RUNESTORM_DATA_DIR) / "stageworld").string(); }

std::shared_ptr<const eng::AnimatorController> controllerFromJson(const std::string& text) {
    auto j = eng::parseJson(text);
    EXPECT_TRUE(j.has_value());
    std::string error;
    auto c = eng::AnimatorController::fromJson(*j, &error);
    // The parser's own message is printed when the controller is refused; the caller then receives
    // null.
    EXPECT_TRUE(c) << error;
    return c;
}

std::unique_ptr<StageContent> makeContent(std::unique_ptr<SaveStorage> storage, eng::Prefs* prefs) {
    auto c = std::make_unique<StageContent>();
    if (!storage) storage = std::make_unique<MemorySaveStorage>();
    c->datas = std::make_unique<GameDatas>(std::move(storage), prefs, nullptr);
    return c;
}

StageFixture::StageFixture() { content = makeContent(nullptr, &tw.prefs()); }

StageFixture::~StageFixture() = default;

void StageFixture::buildShell() {
    setupLayerMatrix(world());
    app = &world().create("ApplicationManager");
    app->addComponent<ApplicationManager>(content.get());
    parents = &world().create("EntitiesParents");
    EntitiesParents& p = parents->addComponent<EntitiesParents>();
    for (int i = 0; i < 5; ++i) {
        // Five lanes, 1.2 apart, run from x = -2.4 to 2.4.
        eng::SceneObject& lane = world().create("Spawn" + std::to_string(i), &parents->transform());
        lane.transform().setLocalPosition({-2.4f + 1.2f * float(i), 6.2f, 0});
        p.spawns.push_back(&lane);
    }
    p.bulletsParent = &world().create("Bullets", &parents->transform());
    p.enemiesParent = &world().create("Enemies", &parents->transform());
    p.fxParent = &world().create("FX", &parents->transform());
    p.moneyParent = &world().create("Money", &parents->transform());
    // Runs the pending starts now, so tests find the shell ready.
    world().flushStarts();
}

Player& StageFixture::spawnPlayer(eng::Vec3 at) {
    eng::SceneObject& o = world().create("Player");
    // The tag is set first, so it is already there when the Player component is added.
    o.setTag(eng::Tag(tags::kPlayer));
    o.transform().setPosition(at);
    player = &o.addComponent<Player>();
    return *player;
}

void StageFixture::addTemplate(const std::string& name, std::function<void(eng::SceneObject&)> build) {
    world().templates().registerBuilder(name, [build](eng::SceneObject& root, const eng::Json&) { build(root); });
}

int StageFixture::childCount(eng::Transform* parent) const {
    if (!parent) return 0;
    int n = 0;
    for (eng::Transform* c : parent->children())
        if (!c->sceneObject().isPendingDestroy()) ++n;
    return n;
}

}  // namespace sw::testing
