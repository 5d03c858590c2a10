#pragma once
// Object layers and tags of the stage world's contacts.
#include <string_view>

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace sw {

namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kPlayer = 8;
inline constexpr int kPlayerShot = 9;
inline constexpr int kEnemy = 10;
inline constexpr int kEnemyShot = 11;
inline constexpr int kPickup = 12;
inline constexpr int kMagnet = 13;
inline constexpr int kBomb = 14;
inline constexpr int kBorder = 15;
inline constexpr int kDead = 18;  // dying enemies: no more contacts with anything
}  // namespace layers

namespace tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kEnemyBullet = "EnemyBullet";
inline constexpr std::string_view kBulletDestroyer = "BulletDestroyer";
inline constexpr std::string_view kPlayerKiller = "PlayerKiller";
inline constexpr std::string_view kBomb = "Bomb";
inline constexpr std::string_view kMagnet = "Magnet";
}  // namespace tags

// Which layers meet which in the stage world.
void setupLayerMatrix(eng::World& world);
// `obj` and everything under it.
void setLayerRecursive(eng::SceneObject& obj, int layer);

}  // namespace sw
