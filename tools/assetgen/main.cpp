// assetgen OUTPUT_DIR [--contact-sheet FILE.png] [--only sound,text]
//
// Draws, packs and writes every asset of the game under OUTPUT_DIR. Everything is produced in a
// scratch folder first and moved into place only when the whole run has succeeded, so a fault in
// any table leaves the previous assets untouched.
#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/core/Picture.h"
#include "tools/assetgen/core/VisibleOutline.h"
#include "tools/assetgen/field/FieldArt.h"
#include "tools/assetgen/pack/ContactSheet.h"
#include "tools/assetgen/pack/Placement.h"
#include "tools/assetgen/pack/SheetAssignment.h"
#include "tools/assetgen/pack/SheetBuilder.h"
#include "tools/assetgen/sound/Sounds.h"
#include "tools/assetgen/text/TextTables.h"
#include "tools/assetgen/ui/UiArt.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The settings of one command line. An empty contactSheet means no contact sheet is drawn, and
// with both only-flags false the run is a full one; setting either flag makes run() skip all
// drawing and packing.
struct Options {
    fs::path outDir;
    fs::path contactSheet;
    // "--only sound,text": regenerate just those parts, leaving the art in place (redrawing every
    // picture is slow while one is tuning a sound or a text).
    bool onlySound = false;
    bool onlyText = false;
};

// Splits the list at its commas and sets one flag per part, so repeats and order do not matter.
// Any other part throws, including the empty part left by an empty list, a doubled comma or a
// trailing comma.
void parseOnly(const std::string& list, Options& o) {
    size_t start = 0;
    while (start <= list.size()) {
        // find() gives npos when no comma is left, and min() turns that into the end of the list.
        // For "sound,text" (10 characters) the first pass cuts at 5 and restarts at 6; the second
        // cuts at 10 and sets start to 11, which ends the loop.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string part = list.substr(start, comma - start);
        if (part == "sound") {
            o.onlySound = true;
        } else if (part == "text") {
            o.onlyText = true;
        } else {
            throw std::invalid_argument("--only takes sound and/or text, not '" + part + "'");
        }
        start = comma + 1;
    }
}

// An option given last, without its value, fails the i + 1 test and ends in the final branch as an
// unexpected argument. So do a second output folder and an empty argument.
Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--contact-sheet" && i + 1 < argc) {
            o.contactSheet = argv[++i];
        } else if (a == "--only" && i + 1 < argc) {
            parseOnly(argv[++i], o);
        } else if (!a.empty() && a[0] != '-' && o.outDir.empty()) {
            o.outDir = a;
        } else {
            throw std::invalid_argument("unexpected argument '" + a + "'");
        }
    }
    if (o.outDir.empty()) {
        throw std::invalid_argument("no output folder given");
    }
    return o;
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffered text, so a failure that only shows at that point, such as a
    // full disk, still sets the stream's error state tested below.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Prints every fault before throwing, so one run shows all of them; the exception carries just the
// count and the kind of fault.
void failIfAny(const std::vector<std::string>& errors, const char* what) {
    if (errors.empty()) {
        return;
    }
    for (const auto& e : errors) {
        std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    }
    throw std::runtime_error(std::to_string(errors.size()) + " " + what);
}

// Replaces each top-level entry of the output folder that the run produced; entries the
// generator does not make (the folder's CMakeLists.txt) are left alone.
void moveIntoPlace(const fs::path& scratch, const fs::path& outDir) {
    fs::create_directories(outDir);
    // The entries are listed first because the loop below renames them out of the folder, and
    // changing a folder while iterating over it gives unspecified results.
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(scratch)) {
        entries.push_back(e.path());
    }
    for (const auto& from : entries) {
        const fs::path to = outDir / from.filename();
        // A rename cannot replace a folder that has contents, so the old entry goes first. A
        // produced folder such as res is swapped as a whole: files in the old one that this run
        // did not make disappear with it.
        fs::remove_all(to);
        fs::rename(from, to);
    }
    fs::remove_all(scratch);
}

// Orders names with their numbers compared as numbers, so frame 10 follows frame 9.
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // The casts matter: isdigit() is undefined for negative values, which a plain char may
        // hold. For "fish_0_9.png" and "fish_0_10.png" the zeros tie, then 9 < 10 decides, where a
        // plain comparison would put '1' before '9'.
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ie = i;
            size_t je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) {
                ++ie;
            }
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) {
                ++je;
            }
            const long na = std::stol(a.substr(i, ie - i));
            const long nb = std::stol(b.substr(j, je - j));
            if (na != nb) {
                return na < nb;
            }
            // Equal numbers may differ in length through leading zeros, as in "07" and "7", so
            // each side skips its own run of digits.
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) {
                return a[i] < b[j];
            }
            ++i;
            ++j;
        }
    }
    // One name has run out here, and the one with less left comes first. Equal remainders give
    // false, as std::sort needs for ties.
    return a.size() - i < b.size() - j;
}

// A scratch folder of this run's own: two runs at once (a full one and a sound-and-text one) must
// not clear each other's work in progress.
fs::path scratchFor(const fs::path& outDir) {
    // The name extends the output path instead of using the system's temporary folder, since
    // fs::rename cannot move entries between filesystems.
    return fs::path(outDir.string() + ".assetgen-scratch-" + std::to_string(::getpid()));
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The sounds and texts alone, moved into place like a full run (only their entries are replaced).
void runSoundAndText(const Options& opt) {
    const auto t0 = std::chrono::steady_clock::now();
    const fs::path outDir = fs::absolute(opt.outDir).lexically_normal();
    const fs::path scratch = scratchFor(outDir);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    try {
        if (opt.onlySound) {
            generateSounds(scratch);
        }
        if (opt.onlyText) {
            generateTextTables(scratch);
        }
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    // Outside the try block: once entries start replacing the old ones, a failure no longer
    // deletes the scratch folder, so whatever has not been moved stays there.
    moveIntoPlace(scratch, outDir);
    std::printf("assetgen: wrote %s in %.1f s\n", outDir.c_str(), secondsSince(t0));
}

void run(const Options& opt) {
    if (opt.onlySound || opt.onlyText) {
        runSoundAndText(opt);
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    registerFieldArt();
    registerUiArt();
    failIfAny(registrationErrors(), "fault(s) in the drawing tables");

    const auto& frames = registeredFrames();
    const SheetAssignment assignment = assignSheets(frames, allPlacementRows());
    failIfAny(assignment.errors, "fault(s) in the placement table");

    // framePictures runs parallel to frames, and the indices in framesBySheet address both. The
    // sheet and contact entries keep pointers into these vectors, so neither may be resized
    // afterwards.
    std::vector<Picture> framePictures = renderAll(frames);
    std::vector<Picture> imagePictures = renderAll(registeredImages());
    std::printf("assetgen: drew %zu frames and %zu images in %.1f s\n", frames.size(), imagePictures.size(),
                secondsSince(t0));

    std::vector<BuiltSheet> sheets;
    std::vector<std::string> packErrors;
    for (const auto& [sheetName, indices] : assignment.framesBySheet) {
        std::vector<SheetFrame> sheetFrames;
        for (size_t i : indices) {
            sheetFrames.push_back({frames[i].name, &framePictures[i]});
        }
        // A sheet that fails to build does not stop the others, so all failures are reported
        // together, still before any file is written.
        try {
            sheets.push_back(buildSheet(sheetName, std::move(sheetFrames)));
        } catch (const std::exception& e) {
            packErrors.push_back(e.what());
        }
    }
    failIfAny(packErrors, "sheet(s) too large");

    const fs::path outDir = fs::absolute(opt.outDir).lexically_normal();
    const fs::path scratch = scratchFor(outDir);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    try {
        for (auto& sheet : sheets) {
            writePng(sheet.texture, scratch / "res" / (sheet.name + ".png"));
            writeText(scratch / "res" / (sheet.name + ".plist"), sheet.plist);
            std::printf("assetgen: res/%s.png %dx%d\n", sheet.name.c_str(), sheet.texture.w, sheet.texture.h);
        }
        const auto& images = registeredImages();
        for (size_t i = 0; i < images.size(); ++i) {
            writePng(imagePictures[i], scratch / images[i].name);
            // Particles are drawn as squares of their picture: the outline lets the engine leave
            // out the transparent corners.
            if (images[i].name.rfind("particles/", 0) == 0) {
                // The rfind() with position 0 can match only at the start of the name, making it a
                // prefix test.
                addVisibleOutline(scratch / images[i].name, visibleOutline(imagePictures[i]));
            }
        }
        for (const auto& f : registeredFiles()) {
            writeText(scratch / f.path, f.contents);
        }
        generateSounds(scratch);
        generateTextTables(scratch);
        // Written to its own path, not into scratch, but still before the move: if it fails, the
        // catch below discards the run and the old assets stay.
        if (!opt.contactSheet.empty()) {
            std::vector<ContactEntry> entries;
            for (const auto& sheet : sheets) {
                // A copy, because sorting must not disturb the assignment. Indices are sorted
                // rather than names so that each still leads to its picture.
                std::vector<size_t> order = assignment.framesBySheet.at(sheet.name);
                std::sort(order.begin(), order.end(),
                          [&](size_t a, size_t b) { return naturalLess(frames[a].name, frames[b].name); });
                for (size_t i : order) {
                    entries.push_back({sheet.name, frames[i].name, &framePictures[i]});
                }
            }
            for (size_t i = 0; i < images.size(); ++i) {
                entries.push_back({"single pictures", images[i].name, &imagePictures[i]});
            }
            writeContactSheet(entries, opt.contactSheet);
        }
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    moveIntoPlace(scratch, outDir);
    std::printf("assetgen: wrote %s in %.1f s\n", outDir.c_str(), secondsSince(t0));
}

} // namespace

int main(int argc, char** argv) {
    try {
        run(parseArgs(argc, argv));
        // Exit codes: 0 for success, 2 for a bad command line, 1 for other failures. The
        // invalid_argument handler must come first, as the std::exception one would catch it too.
        return 0;
    } catch (const std::invalid_argument& e) {
        std::fprintf(
            stderr,
            "assetgen: %s\nusage: assetgen OUTPUT_DIR [--contact-sheet FILE.png] [--only sound,text]\n",
            e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s; nothing was written\n", e.what());
        return 1;
    }
}
