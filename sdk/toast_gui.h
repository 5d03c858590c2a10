#pragma once
// A short text at the bottom of the screen, over everything. Its time runs
// on unscaled frames and, as the original toast did, counts twice per frame,
// so a toast of duration 2 stays about one second.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng::ui {
class Text;
class Image;
class CanvasGroup;
}  // namespace eng::ui

namespace rs {

class ToastGUI : public eng::ComponentT<ToastGUI> {
public:
    static constexpr int kSortOrder = 1000;
    static constexpr float kFontSize = 44;

    // The world's toast, made on first use (kept across scene loads).
    static ToastGUI& Instance(eng::World& world);

    // Shows `text` for `duration`; returns the toast's id (1, 2, ...).
    int ShowToast(const std::string& text, float duration);

    bool playing() const { return playing_; }
    const std::string& text() const { return text_; }
    float elapsed() const { return elapsed_; }
    int lastId() const { return id_; }

    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void layout();
    void setVisible(bool on);

    static inline eng::Ref<ToastGUI> instance_;
    std::string text_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
    int id_ = 0;
    eng::Ref<eng::SceneObject> panel_;
    eng::Ref<eng::ui::Image> background_;
    eng::Ref<eng::ui::Text> label_;
};

}  // namespace rs
