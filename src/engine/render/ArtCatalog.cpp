/*
 * Builds the catalog of sprites from the SVG files of one folder. Files of shared definitions are
 * read first, only for their hash; each other file becomes a family, and its named groups become
 * sprites, with sizes and offsets turned from the file's units into layout units. Sprites of one
 * atlas name share a sheet, while a sprite without one gets a sheet of its own. Sheets, the name
 * index and the sprites hold plain pointers to records, so the containers of sprites and families
 * must keep addresses stable as they grow.
 */
#include "engine/render/ArtCatalog.hpp"

#include <sstream>

#include <libxml/parser.h>

#include "engine/core/Log.hpp"
#include "engine/render/Polygon.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {
namespace {

namespace fs = std::filesystem;

bool HoldsOnlyDefinitions(const fs::path& file) {
    return file.stem() == "style" || file.stem().string().starts_with("shared-");
}

/// "" when the element lacks it.
std::string Attribute(const xmlNode& element, const char* name) {
    // libxml2 returns a copy that the caller must free, or null when the attribute is missing.
    xmlChar* value = xmlGetProp(&element, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

/// An attribute of up to four numbers, which must be there unless it has a fallback.
Vec4 Numbers(const xmlNode& element, const char* name, int count, std::optional<Vec4> fallback = std::nullopt) {
    const std::string text = Attribute(element, name);
    // The fallback covers only a missing or empty attribute; a malformed one still throws. Numbers
    // are parted by white space, so "0,0,8,8" fails at the first comma.
    if (text.empty() && fallback) {
        return *fallback;
    }
    std::istringstream stream(text);
    Vec4 numbers{};
    for (int index = 0; index < count; ++index) {
        if (!(stream >> numbers[index])) {
            throw std::runtime_error(fmt::format("{}=\"{}\" is not {} numbers", name, text, count));
        }
    }
    return numbers;
}

/// Three corners for each triangle, given in the file's units as x y pairs, put into shares of the sprite's box; a
/// triangle that reaches beyond the box is cut to it, since nothing of the sprite is drawn there.
std::vector<Vec2> HullOf(const xmlNode& element, const Vec4& box) {
    const std::string text = Attribute(element, "data-hull");
    std::istringstream stream(text);
    std::vector<Vertex> corners;
    for (Vec2 corner; stream >> corner.x >> corner.y;) {
        // The file's y runs down and the share's runs up. In a box of 10 20 100 50, the corner 35
        // 30 becomes 0.25 0.8.
        const Vec2 share((corner.x - box[0]) / box[2], 1 - (corner.y - box[1]) / box[3]);
        corners.push_back({Vec3(share, 0), share, {}});
    }
    // Stopping before the end of the text means that something in it was not a number. A missing
    // hull passes, and gives an empty one.
    if (!stream.eof() || corners.size() % 3 != 0) {
        throw std::runtime_error(fmt::format("data-hull=\"{}\" is not triangles of x y corners", text));
    }
    std::vector<Vec2> hull;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        Polygon piece(std::span(corners).subspan(first, 3));
        piece.CutTo(DrawList::kWholeSprite);
        const std::span<const Vertex> kept = piece.Corners();
        // Cutting can leave more than three corners, so the piece is split into a fan around the
        // first: four corners give the triangles 0 1 2 and 0 2 3.
        for (std::size_t corner = 2; !piece.IsEmpty() && corner < kept.size(); ++corner) {
            hull.insert(hull.end(), {kept[0].uv, kept[corner - 1].uv, kept[corner].uv});
        }
    }
    return hull;
}

bool IsSprite(const xmlNode& node) {
    return node.type == XML_ELEMENT_NODE && std::string_view(reinterpret_cast<const char*>(node.name)) == "g" &&
           !Attribute(node, "id").empty();
}

} // namespace

ArtCatalog& ArtCatalog::Shared() {
    static ArtCatalog catalog(Paths::Assets() / "art");
    return catalog;
}

ArtCatalog::ArtCatalog(const fs::path& folder) {
    // Sorted, so that the order of the sheets, and which of two sprites with the same name comes
    // first, do not depend on the order in which the folder is listed.
    std::set<fs::path> files;
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        if (entry.path().extension() == ".svg") {
            files.insert(entry.path());
        }
    }
    if (failure) {
        Log::Error("Cannot read the art in {}: {}", folder.string(), failure.message());
    }

    std::string definitions;
    for (const fs::path& file : files) {
        if (HoldsOnlyDefinitions(file)) {
            definitions += Files::Read(file);
        }
    }
    // Mixed into the hash of every family, so a change to any shared definition changes them all.
    const std::size_t sharedHash = std::hash<std::string>()(definitions);
    for (const fs::path& file : files) {
        if (!HoldsOnlyDefinitions(file)) {
            Guarded(file.filename().string(), [&] { ReadFamily(file, sharedHash); });
        }
    }
}

const SpriteRecord* ArtCatalog::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::optional<int> ArtCatalog::FindAtlas(std::string_view atlas) const {
    const auto found = std::ranges::find(sheets, atlas, &ArtSheet::atlas);
    // Sheets without an atlas have an empty name too. Were they found by it, sprites that belong
    // to no atlas would end up on one sheet.
    if (atlas.empty() || found == sheets.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - sheets.begin());
}

const SpriteRecord& ArtCatalog::SetMadeSprite(std::string_view name, Bitmap pixels) {
    const auto found = byName.find(name);
    // A sprite without a family was made at run time and may be replaced. The name of a sprite
    // from a file goes on to AddSprite, which throws.
    const bool isMadeAlready = found != byName.end() && !found->second->family;
    SpriteRecord& sprite = isMadeAlready ? *found->second : AddSprite(std::string(name), "");
    // The size is read before the pixels are moved away.
    sprite.size = pixels.size;
    ArtSheet& sheet = sheets.at(sprite.sheet);
    sheet.made = std::move(pixels);
    ++sheet.revision;
    return sprite;
}

void ArtCatalog::ReadFamily(const fs::path& file, std::size_t sharedHash) {
    const std::string text = Files::Read(file);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    if (!document) {
        throw std::runtime_error("It is not well-formed XML");
    }
    const xmlNode& root = *xmlDocGetRootElement(document.get());
    const Vec4 view = Numbers(root, "viewBox", 4);
    const ArtFamily& family = families.emplace_back(ArtFamily{
        .file = file,
        .size = {Numbers(root, "width", 1).x, Numbers(root, "height", 1).x},
        .detail = Numbers(root, "data-detail", 1, Vec4(1)).x,
        .contentHash = std::hash<std::string>()(text) ^ sharedHash,
    });
    // Layout units for each unit of the file: a width of 200 for a view 100 wide gives 2, so a box
    // at x 30 in a view that begins at 10 has an offset of 40.
    const Vec2 toLayout = family.size / Vec2(view[2], view[3]);

    for (const xmlNode* node = root.children; node; node = node->next) {
        if (!IsSprite(*node)) {
            continue;
        }
        const Vec4 box = Numbers(*node, "data-box", 4, view);
        const Vec4 edges = Numbers(*node, "data-slice", 4, Vec4(0)) * Vec4(toLayout, toLayout);
        // Parsed before the sprite is added, so a bad hull throws without leaving a half-filled
        // record in the catalog.
        std::vector<Vec2> hull = HullOf(*node, box);
        SpriteRecord& sprite = AddSprite(Attribute(*node, "id"), Attribute(root, "data-atlas"));
        sprite.family = &family;
        sprite.offset = Vec2(box - view) * toLayout;
        sprite.size = Vec2(box[2], box[3]) * toLayout;
        sprite.slices = {edges[0], edges[1], edges[2], edges[3]};
        sprite.hull = std::move(hull);
    }
}

SpriteRecord& ArtCatalog::AddSprite(const std::string& name, const std::string& atlas) {
    if (byName.contains(name)) {
        throw std::runtime_error(fmt::format("There is a sprite \"{}\" already", name));
    }
    // An atlas not seen yet gets the index one past the last sheet, which is the sign to add a new
    // one below.
    const int sheetIndex = FindAtlas(atlas).value_or(static_cast<int>(sheets.size()));
    if (sheetIndex == std::ssize(sheets)) {
        sheets.push_back({.atlas = atlas});
    }
    ArtSheet& sheet = sheets.at(sheetIndex);

    SpriteRecord& sprite = sprites.emplace_back();
    sprite.name = name;
    sprite.sheet = sheetIndex;
    // Taken before the sprite is added to the sheet, so the first has index 0.
    sprite.indexInSheet = sheet.sprites.size();
    sheet.sprites.push_back(&sprite);
    byName.emplace(name, &sprite);
    return sprite;
}

} // namespace palq
