/*
 * Lists the keys of the NPC blackboard and turns each into the text its value is stored under, so
 * that writers and readers agree on the spelling.
 */
#pragma once
#include <string_view>

#include "engine/core/EnumNames.h"

// The blackboard keys; a key's text is the member's name.
enum class GameDataType : int {
  Self = 0,
  MoveTarget = 1,
  AtkTarget = 2,
  EquipWeapon = 3,
  NpcCamp = 4,
  Damage = 5,
  WeaponSound = 6,
  GrenadeDamage = 7,
};

// GameDataKey takes its text from this table, so a new key needs a pair here as well as its enum
// member.
ENGINE_ENUM_NAMES(GameDataType, {{GameDataType::Self, "Self"},
                                 {GameDataType::MoveTarget, "MoveTarget"},
                                 {GameDataType::AtkTarget, "AtkTarget"},
                                 {GameDataType::EquipWeapon, "EquipWeapon"},
                                 {GameDataType::NpcCamp, "NpcCamp"},
                                 {GameDataType::Damage, "Damage"},
                                 {GameDataType::WeaponSound, "WeaponSound"},
                                 {GameDataType::GrenadeDamage, "GrenadeDamage"}})

inline std::string_view GameDataKey(GameDataType type) {
  return engine::EnumNames<GameDataType>::Name(type);
}
