/*
 * Rebuilds a label's mesh in ModifyMesh: the characters' quads are split into lines, each line is
 * spaced and then bent, and the result replaces the mesh's vertices. Spacing comes first because
 * the initial handles and the places along the curve are both taken from the spaced lines. The
 * lines and the curve outlive a pass, and CreateInitialHandles and Display read what the last one
 * left.
 */
#include "toolkit/text/EasyTextDeformer.hpp"

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"

namespace palq::toolkit {

void EasyTextDeformer::SetSpacing(float spacing) {
    m_Spacing = spacing;
    OnChangeSpline();
}

void EasyTextDeformer::OnChangeSpline() {
    if (const Ref<ui::Label> text = Object().Get<ui::Label>()) {
        text->MarkMeshDirty();
    }
}

void EasyTextDeformer::CreateInitialHandles() {
    if (curveCreated) {
        return;
    }
    Log::Debug("create initial curve");
    // Lines exist only after a pass has split a mesh. Returning with curveCreated still false lets
    // a later pass try again.
    if (lines.empty()) {
        return;
    }
    const Vec3 left{lines.front().VFBL(), 0};
    const Vec3 right{lines.front().VLBR(), 0};
    // Even thirds: a first line from x = 0 to x = 300 gets handles at 0, 100, 200 and 300.
    handlesPositions = {left, Lerp(left, right, 1.0f / 3), Lerp(left, right, 2.0f / 3), right};
    std::vector<std::string> texts;
    texts.reserve(handlesPositions.size());
    for (const Vec3 handle : handlesPositions) {
        texts.push_back(fmt::format("({:.2f}, {:.2f}, {:.2f})", handle.x, handle.y, handle.z));
    }
    Log::Debug("{}", fmt::join(texts, ":"));
    curveCreated = true;
}

void EasyTextDeformer::SetInitial() {
    curveCreated = false;
    CreateInitialHandles();
}

DebugLines EasyTextDeformer::Display() const {
    const bool shown = Selected && IsEnabled() && useCurve && HandlesCount() > 1 && !curves.empty();
    return shown ? curves.front().DisplayCatmullRomSplineEL(Object(), true) : DebugLines();
}

void EasyTextDeformer::ModifyMesh(TextMesh& mesh) {
    if (const Ref<ui::Label> text = Object().Get<ui::Label>(); text && IsEnabled()) {
        ModifyVertices(mesh, text->Style.align);
    }
}

void EasyTextDeformer::ModifyVertices(TextMesh& mesh, TextAlign align) {
    const bool spaced = adjustSpacing && m_Spacing != 0;
    if (mesh.vertices.size() < TextMesh::kVerticesPerCharacter || !(spaced || useCurve)) {
        return;
    }
    SplitIntoLines(mesh);
    if (spaced) {
        for (TextLine& line : lines) {
            line.ModifySpacing(align, m_Spacing);
        }
    }
    if (useCurve) {
        BendLines(align);
    }

    mesh.vertices.clear();
    for (const TextLine& line : lines) {
        std::ranges::copy(line.GetUIVertexList(), std::back_inserter(mesh.vertices));
    }
}

void EasyTextDeformer::SplitIntoLines(const TextMesh& mesh) {
    constexpr std::size_t kQuad = TextMesh::kVerticesPerCharacter;
    const std::size_t count = std::min(mesh.characters.size(), mesh.vertices.size() / kQuad);
    lines.assign(1, {});
    for (std::size_t index = 0; index < count; ++index) {
        // A start listed at index 0 opens a second line and leaves the first one empty. With
        // starts 0 and 6 in ten visible characters there are three lines here, and the erase below
        // leaves two, so that no corner is asked of an empty line.
        if (std::ranges::count(mesh.lineStarts, static_cast<int>(index)) > 0) {
            lines.emplace_back();
        }
        VChar character{.lChar = mesh.characters[index]};
        std::copy_n(&mesh.vertices[index * kQuad], kQuad, character.vertices.begin());
        if (!character.IsZero()) {
            lines.back().Add(character);
        }
    }
    std::erase_if(lines, [](const TextLine& line) { return line.CharsCount() == 0; });
}

void EasyTextDeformer::BendLines(TextAlign align) {
    constexpr float kResolution = 0.05f;
    CreateInitialHandles();
    curves = {CatmullRommCurve(handlesPositions, kResolution)};
    if (lines.empty() || curves.front().IsEmpty()) {
        return;
    }
    const TextLine& first = lines.front();
    // The alignment's number picks matching points of line and curve: 0 sets the left corner on
    // the curve's start, 1 the centre on half its length, and 2 the right corner on its end.
    const Vec3 basePos{std::array{first.VFBL(), first.LineCenter(), first.VLBR()}.at(ToInt(align)), 0};
    const float curveAnchor = static_cast<float>(ToInt(align)) / 2;
    for (int number = 0; number < std::ssize(lines); ++number) {
        lines[number].ModifyAlongCurve(curves.front(), basePos, curveAnchor, rotateSymbols, number);
    }
}

} // namespace palq::toolkit
