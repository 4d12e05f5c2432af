#pragma once

#include <functional>
#include <string>

#include "app/Binding.h"

class HeroCellData;
struct DBHero;

// What the windows about one hero have in common. It fills the macros of layouts/windows/heroes/HeroSheet.xml.
class HeroSheet final : private LayoutBinding {
 public:
  static constexpr int kMaterialSlots = 3;

  // The object names of a <heroslot>.
  struct Slot {
    std::string portrait;
    std::string grade;
    std::string name;
    std::string cover;
    std::string count;
  };

  static Slot EvolveTarget();
  static Slot EvolveMaterial(int slot);
  static Slot TransTarget();
  static Slot TransMaterial(int slot);

  explicit HeroSheet(Ref<engine::Object> window) : m_Window(window) {}

  // The header, the stats, the passives and the skill texts: of an owned hero, or as the catalogue has them.
  void ShowOwned(const HeroCellData& hero) const;
  void ShowCatalogue(const DBHero& hero) const;
  void ScrollToTop() const;

  // The evolved form and the materials, without counts and covers. False, and a notice instead, when there is none.
  bool ShowEvolution(const DBHero& hero) const;
  // Calls the handler with the catalogue index of the evolved form or material that is tapped.
  void OnRelatedHero(const std::function<void(int index)>& handler) const;
  void ShowSlot(const Slot& slot, const DBHero& hero) const;

 private:
  engine::Object& LayoutRoot() const override { return *m_Window; }

  void ShowIdentity(const DBHero& hero) const;
  void ShowSkills(const DBHero& hero) const;
  void ShowHeadline(std::string_view stat, std::string value) const;
  void ShowStat(std::string_view stat, std::string value, float ownBonus = 0, float gearBonus = 0) const;
  void ShowRaisedStat(std::string_view stat, float base, float ownBonus, float gearBonus) const;

  Ref<engine::Object> m_Window;
};
