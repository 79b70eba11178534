/*
 * Builds the document by appending to one growing string, with a depth counter that sets the
 * indentation and catches unbalanced dictionaries. The constructor writes the header, the value
 * methods add a line at the current depth, and finish() returns the text with the closing tag.
 * Callers must follow a key with its value, since nothing but the nesting is checked.
 */
#include "tools/assetgen/pack/PlistWriter.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

PlistWriter::PlistWriter() {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

void PlistWriter::indent() {
    out_.append(static_cast<size_t>(depth_) * 4, ' ');
}

void PlistWriter::beginDict() {
    indent();
    out_ += "<dict>\n";
    ++depth_;
}

void PlistWriter::endDict() {
    // Checked before the decrement, so depth_ cannot go negative; indent() casts it to size_t,
    // where -1 would become a huge count.
    if (depth_ == 0) {
        throw std::logic_error("property list: endDict without beginDict");
    }
    // Decremented before indenting so the closing tag lines up with its opening tag.
    --depth_;
    indent();
    out_ += "</dict>\n";
}

void PlistWriter::key(const std::string& k) {
    indent();
    out_ += "<key>" + escape(k) + "</key>\n";
}

void PlistWriter::string(const std::string& v) {
    indent();
    out_ += "<string>" + escape(v) + "</string>\n";
}

void PlistWriter::integer(long long v) {
    indent();
    out_ += "<integer>" + std::to_string(v) + "</integer>\n";
}

void PlistWriter::real(double v) {
    if (!std::isfinite(v)) {
        throw std::invalid_argument("property list: a real value must be finite");
    }
    char buf[64];
    // Six significant digits: 0.5 is written as 0.5, while 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    indent();
    out_ += std::string("<real>") + buf + "</real>\n";
}

void PlistWriter::boolean(bool v) {
    indent();
    out_ += v ? "<true/>\n" : "<false/>\n";
}

void PlistWriter::entry(const std::string& k, const std::string& v) {
    key(k);
    string(v);
}

void PlistWriter::entryInt(const std::string& k, long long v) {
    key(k);
    integer(v);
}

void PlistWriter::entryReal(const std::string& k, double v) {
    key(k);
    real(v);
}

void PlistWriter::entryBool(const std::string& k, bool v) {
    key(k);
    boolean(v);
}

std::string PlistWriter::finish() {
    if (depth_ != 0) {
        throw std::logic_error("property list: a dictionary is still open");
    }
    return out_ + "</plist>\n";
}

std::string PlistWriter::escape(const std::string& text) {
    std::string r;
    r.reserve(text.size());
    for (char c : text) {
        // One pass over the input, so the '&' that begins an inserted entity is not escaped again.
        switch (c) {
        case '&':
            r += "&amp;";
            break;
        case '<':
            r += "&lt;";
            break;
        case '>':
            r += "&gt;";
            break;
        default:
            r += c;
        }
    }
    return r;
}

} // namespace assetgen
