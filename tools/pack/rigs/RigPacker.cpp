/*
 * Flattens a rig source for a grade and skin, reads it as the engine would, and writes it with a
 * list of the images that its pictures stand for. Pack does this for the usual look first, because
 * that pass also yields the names of the skins to write next. AddPortrait works on the result of
 * Pack: it poses the rig and has the wardrobe draw the worn parts with the same variables.
 */
#include "pack/rigs/RigPacker.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "engine/animation/RigReader.h"

namespace pack::rigs {
namespace {

// In SVG units; the frame reaches 54 to each side of the portrait bone.
constexpr float kPortraitSide = 108;

// "mane/$hair?" is worn only by those whose hair has such a part.
std::string WithoutOptionalMark(std::string picture) {
  if (picture.ends_with('?')) picture.pop_back();
  return picture;
}

// Climbs to the root, multiplying each parent's placement onto the left of its child's. With no
// rotation or scale, a bone at x = 5 under one at x = 10 lands at 15.
Affine SetupPlacement(const engine::Rig& rig, const engine::Bone& bone) {
  Affine own = Affine::Pose(bone.setup.position, bone.setup.angle, bone.setup.scale);
  return bone.parent < 0 ? own : SetupPlacement(rig, rig.bones[bone.parent]) * own;
}

// Rigs have y up and SVG has it down.
std::string SvgMatrix(const Affine& m) {
  // Flipping y on both sides negates the mixed terms and the y of the origin, and leaves the
  // diagonal alone. A quarter turn with axes (0, 1) and (-1, 0) at (3, 4) gives 0, -1, 1, 0, 3,
  // -4.
  return fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})", m.xAxis.x, -m.xAxis.y, -m.yAxis.x, m.yAxis.y,
                     m.origin.x, -m.origin.y);
}

}  // namespace

// The empty skin stands for the usual look, and only that rig is returned. A source with two skins
// writes three rigs under one defined name.
PackedRig RigPacker::Pack(const std::string& name, const RigSource& source, int grade) {
  m_Context.Define("rig", name, source.Where());
  PackedRig packed = PackSkin(name, source, grade, {});
  for (const std::string& skin : packed.skins) PackSkin(name, source, grade, skin);
  return packed;
}

PackedRig RigPacker::PackSkin(const std::string& name, const RigSource& source, int grade, std::string_view skin) {
  FlatRig flat;
  m_Sources.Flatten(source, grade, skin, flat);
  pugi::xml_node root = flat.document.document_element();
  engine::Rig rig;
  try {
    rig = engine::ReadRig(root);
  } catch (const engine::RigError& error) {
    // The reader knows only nodes of the flattened document; the origins lead back to the source
    // element, where the mistake can be mended.
    throw SourceError(flat.origins.at(error.node).Where(), error.what());
  }

  std::vector<std::string> images;
  // One entry for each of the rig's pictures in the same order. A part that is not worn adds an
  // empty entry, so the positions still match.
  for (const std::string& picture : rig.pictures) images.push_back(ImageFor(picture, flat.variables, source.Where()));
  root.append_attribute("images") = Text::Join(images, ",").c_str();
  m_Context.Write(engine::Rig::PathOf(name, skin), ToXml(root));
  return {std::move(rig), std::move(flat.variables), std::move(flat.skins)};
}

std::string RigPacker::ImageFor(std::string picture, const Variables& variables, const Place& place) {
  // The wardrobe is asked first, so a part it has is worn even when marked optional. Only after
  // that may "?" or "/none" mean no picture; any other name must be a defined picture.
  if (std::string part = WithoutOptionalMark(picture); m_Wardrobe.Has(part)) return m_Wardrobe.Wear(part, variables);
  if (picture.ends_with('?') || picture.ends_with("/none")) return {};
  m_Context.Require("picture", picture, place);
  return picture;
}

void RigPacker::AddPortrait(const std::string& name, const PackedRig& packed, const Place& origin) {
  const engine::Rig& rig = packed.rig;
  const engine::Bone* frame = rig.FindBone("portrait");
  if (!frame) throw SourceError(origin, "needs a bone \"portrait\"");
  // Turns rig coordinates into those of the bone, which puts the bone at the centre of the
  // portrait.
  Affine toFrame = SetupPlacement(rig, *frame).Inverse();

  std::string figure;
  for (const engine::PlacedPicture& placed : rig.Place(rig.Sample(rig.FindAnimation("idle"), 0))) {
    std::string part = WithoutOptionalMark(rig.pictures[placed.picture]);
    // Pictures that are not costume parts are left out of the portrait, as the wardrobe has no
    // drawing for them.
    if (!m_Wardrobe.Has(part)) continue;
    // With an unrotated, unscaled frame bone at (0, 100), a part at (5, 130) is 30 above it and is
    // drawn at (5, -30). Of the colour, only the opacity is carried over.
    figure += fmt::format(R"(<g transform="{}" opacity="{:.2f}">{}</g>)", SvgMatrix(toFrame * placed.placement),
                          placed.color.a, m_Wardrobe.Drawing(part, packed.variables));
  }
  // Comes to -54, so the viewBox is "-54 -54 108 108" and the rounded clip covers the same square.
  constexpr float kCorner = -kPortraitSide / 2;
  m_Wardrobe.AddPicture(
      origin, name, fmt::format("{0} {0} {1} {1}", kCorner, kPortraitSide),
      fmt::format(R"svg(<clipPath id="frame"><rect x="{0}" y="{0}" width="{1}" height="{1}" rx="12"/>)svg"
                  R"svg(</clipPath><g clip-path="url(#frame)">{2}</g>)svg",
                  kCorner, kPortraitSide, figure));
}

}  // namespace pack::rigs
