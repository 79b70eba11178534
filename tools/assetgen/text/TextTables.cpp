/*
 * Turns the readable text table into one plist per language. The table is read and checked in full
 * first, and a single fault is enough to stop the run with an exception that lists them all,
 * before the output folder or a file is touched.
 */
#include "tools/assetgen/text/TextTables.h"

#include "tools/assetgen/pack/PlistWriter.h"
#include "tools/assetgen/text/TextSource.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef PLUME_ASSETGEN_TEXT_SOURCE
#error "PLUME_ASSETGEN_TEXT_SOURCE must name tools/assetgen/text/texts.tsv"
#endif

namespace assetgen {

void generateTextTables(const std::filesystem::path& outDir) {
    std::vector<std::string> problems;
    const text::TextTable table = text::readTextTable(PLUME_ASSETGEN_TEXT_SOURCE, problems);
    if (!problems.empty()) {
        std::string message = std::to_string(problems.size()) + " fault(s) in the text table:";
        for (const std::string& p : problems) {
            message += "\n  " + p;
        }
        throw std::runtime_error(message);
    }

    // Rows come out in the table's order, so a change to one text changes one line of each file.
    std::filesystem::create_directories(outDir);
    for (std::size_t lang = 0; lang < table.languages.size(); ++lang) {
        PlistWriter plist;
        plist.beginDict();
        for (const text::TextRow& row : table.rows) {
            plist.entry(row.key, row.texts[lang]);
        }
        plist.endDict();
        const std::filesystem::path file = outDir / ("ktgameinfo_" + table.languages[lang] + ".plist");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << plist.finish();
        out.close();
        // Closing flushes the buffer, so testing the stream afterwards also catches a write that
        // fails late, for example on a full disk.
        if (!out) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

} // namespace assetgen
