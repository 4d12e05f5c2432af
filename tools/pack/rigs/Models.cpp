/*
 * Reads the hero table and packs each model it names, with a portrait, then checks that the rig
 * has the bones, animations and events its row calls for. Rows are handled from the highest grade
 * down, so the first row of a shared model decides how it is packed, and later rows only check the
 * stored rig. Errors carry the row's place, which leads back to the line in the table.
 */
#include "pack/rigs/Models.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"

namespace pack::rigs {
namespace {

// Models whose plain name starts with this need a "throw" event in their attacks even if their row
// is not ranged.
constexpr std::string_view kGrabThrower = "satba";

struct HeroRow {
  Place place;
  std::string model;
  std::string icon;
  int grade = 0;
  bool isCamp = false;
  bool isRanged = false;
};

// The first line that is neither blank nor a comment is the header, and cells are found by its
// names, so columns may stand in any order.
std::vector<HeroRow> ReadHeroes(const std::filesystem::path& file) {
  std::vector<std::string> lines = Text::Split(Context::Read(file), '\n');
  std::vector<std::string> header;
  std::vector<HeroRow> rows;
  for (int i = 0; i < Count(lines); ++i) {
    // Skipped lines still advance the counter, so places keep the true line number.
    if (Text::Trim(lines[i]).empty() || lines[i].starts_with('#')) continue;
    std::vector<std::string> cells = Text::Split(Text::Trim(lines[i]), ',');
    if (header.empty()) {
      header = cells;
      continue;
    }
    Place place{file, i + 1};
    auto cell = [&](std::string_view column) {
      auto index = std::ranges::find(header, column) - header.begin();
      // Covers a column missing from the header as well as a row that is too short. PackModels
      // reads the table outside its per-row Try, so one such row ends the whole reading.
      if (index == Count(header) || !HasIndex(cells, index)) throw SourceError(place, fmt::format("has no {}", column));
      return cells[index];
    };
    // A rank that is not a number counts as grade 0, but a missing Rank column is an error.
    rows.push_back({place, cell("Model"), cell("Icon"), Text::ParseInt(cell("Rank")).value_or(0),
                    cell("Type") == "None", cell("AttackType") == "Long"});
  }
  return rows;
}

// Both prefixes are four characters long: "jin_guard_3" becomes "guard_3".
std::string_view WithoutTitle(std::string_view model) {
  return model.substr(model.starts_with("jin_") || model.starts_with("cho_") ? 4 : 0);
}

// The model's own character, else that of its plain name, dropping suffixes such as "_3" one by one.
const RigSource& CharacterOf(const HeroRow& row, const RigPacker& packer) {
  const auto& sources = packer.Sources();
  auto found = sources.find(row.model);
  // For "jin_guard_3" the names tried are "jin_guard_3", "guard_3" and "guard". A name without an
  // underscore is cut to nothing, which ends the loop.
  for (std::string name(WithoutTitle(row.model)); found == sources.end() && !name.empty();) {
    found = sources.find(name);
    size_t mark = name.rfind('_');
    name.resize(mark == name.npos ? 0 : mark);
  }
  if (found == sources.end()) throw SourceError(row.place, fmt::format("no character fits the model {}", row.model));
  return found->second;
}

// Keeps references to the row and the rig, so both must outlive it. Run throws at the first thing
// it misses.
class ModelCheck {
 public:
  ModelCheck(const HeroRow& row, const engine::Rig& rig) : m_Row(row), m_Rig(rig) {}

  void Run() const {
    NeedBone("dummy_hp");
    const engine::Bone& target = NeedBone("dummy_hit");
    if (!m_Row.isCamp) return CheckFighter();
    for (const char* name : {"idle", "hit", "idle_broken", "destory"}) NeedAnimation(name);
    // The sign turns both cases into one test: dummy_hit needs a positive x in models starting
    // with "_StartPoint" and a negative one in the others. An x of 0 fails either way.
    float towardField = m_Row.model.starts_with("_StartPoint") ? 1 : -1;
    if (target.setup.position.x * towardField <= 0) Fail("needs its dummy_hit to lean toward the field");
  }

 private:
  void CheckFighter() const {
    for (const char* name : {"idle", "walk", "attack", "attack_special", "hit_1", "exhaust", "die"})
      NeedAnimation(name);
    bool throws = m_Row.isRanged || WithoutTitle(m_Row.model).starts_with(kGrabThrower);
    std::string_view blow = throws ? "throw" : "hit";
    // Goes by the start of the name, so further attack animations need the event too, not just the
    // two required above.
    for (const engine::RigAnimation& animation : m_Rig.animations) {
      if (animation.name.starts_with("attack") && !animation.HasEvent(blow)) {
        Fail(fmt::format("has no \"{}\" event in its {}", blow, animation.name));
      }
    }
    if (!m_Row.isRanged) return;
    NeedBone("center");
    NeedBone("target_1");
  }

  // Fail does not return, so the bone exists when it is dereferenced. The reference points into
  // the rig.
  const engine::Bone& NeedBone(std::string_view name) const {
    const engine::Bone* bone = m_Rig.FindBone(name);
    if (!bone) Fail(fmt::format("has no bone \"{}\"", name));
    return *bone;
  }

  void NeedAnimation(std::string_view name) const {
    if (!m_Rig.FindAnimation(name)) Fail(fmt::format("has no animation \"{}\"", name));
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw SourceError(m_Row.place, fmt::format("the model {} {}", m_Row.model, problem));
  }

  const HeroRow& m_Row;
  const engine::Rig& m_Rig;
};

}  // namespace

void PackModels(Context& context, RigPacker& packer) {
  const std::filesystem::path table = context.Assets() / "tables/Hero.csv";
  // A missing table is no error; there are simply no models to pack.
  if (!std::filesystem::exists(table)) return;
  std::vector<HeroRow> rows = ReadHeroes(table);
  // Rows that share a model show it at the highest of their grades.
  std::ranges::stable_sort(rows, std::greater(), &HeroRow::grade);

  std::map<std::string, PackedRig> models;
  for (const HeroRow& row : rows) {
    context.Try(row.place, [&] {
      // If two rows share a model with grades 2 and 5, the row with 5 comes first and packs it,
      // and the other finds it here.
      if (!models.contains(row.model)) {
        const RigSource& character = CharacterOf(row, packer);
        PackedRig packed = packer.Pack("Hero/" + row.model, character, row.grade);
        packer.AddPortrait("portrait/" + row.model, packed, character.Where());
        // Stored only after the rig and the portrait have both succeeded, and moved last because
        // the portrait still reads it.
        models.emplace(row.model, std::move(packed));
      }
      // Runs for each row, even if the model is already packed, since rows sharing a model may
      // differ in being camps or ranged.
      ModelCheck(row, models.at(row.model).rig).Run();
      if (!row.icon.empty()) context.Require("picture", row.icon, row.place);
    });
  }
}

}  // namespace pack::rigs
