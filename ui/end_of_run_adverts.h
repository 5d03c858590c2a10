#pragma once
// The end-of-run screens' videos through the advert layer. The run's coins
// times four (reward key 12) and the revive (key 14) reach the screen through
// admanager's reward dispatch; the screen's own guards keep a late or second
// answer from paying twice. A video without a key (the tryout, a hero's
// unlock) only answers whether it was watched.
namespace rs {

class UIManager;
class admanager;

void wireEndOfRunAdverts(UIManager& ui, admanager& ads);

}  // namespace rs
