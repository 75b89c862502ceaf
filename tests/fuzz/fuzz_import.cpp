// rostrix-cli import on a copy of a small pool, with CSV made from the input: the first bytes
// choose the files given (--info, --stats, --games, one CSV for several or one each), the
// options (separator, decimal, --missing carry, --force, --week, --encoding) and whether a
// --names file comes along; the rest, cut at "\n##\n", is the files' bytes. The import must
// not crash, must end with status 0, 1 or 2, and when it refuses (1 or 2) it must leave every
// file of data/ as it was; when it writes, the pool must still read and check.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace fs = std::filesystem;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void write(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// The pool every run starts from: two positions, a weekly cap, two complete weeks.
void writeTemplatePool(const std::string& root) {
    const std::string pool = root + "/data/Mini/";
    write(root + "/data/pools.dat", "1\r\nMini\r\n");
    write(pool + "settings.txt",
          "#positions\r\n2\r\n#position names\r\ncentre\r\ncentres\r\ngoalie\r\ngoalies\r\n"
          "#players per position\r\n1\r\n1\r\n#salary cap type\r\nweekly\r\n");
    write(pool + "salarycap.txt", "10000000\r\n10000000\r\n");
    write(pool + "pl-pos-centres.txt",
          "Tim St\xC3\xBCtzle\r\nConnor McDavid\r\nJean-Gabriel Pageau\r\n");
    write(pool + "pl-pos-goalies.txt", "Carey Price\r\nConnor McDavid\r\n");
    for (const std::string n : {"1", "2"}) {
        write(pool + "games" + n + ".txt", "OTT\r\n3\r\nEDM\r\n4\r\nMTL\r\n2\r\n");
        write(pool + "pl-info" + n + ".txt",
              "Tim St\xC3\xBCtzle\r\nOTT\r\n8000000\r\nConnor McDavid\r\nEDM\r\n9000000\r\n"
              "Jean-Gabriel Pageau\r\nOTT\r\n5000000\r\nCarey Price\r\nMTL\r\n7000000\r\n");
        write(pool + "pl-stats" + n + ".txt", "Tim St\xC3\xBCtzle\r\n" + n + "\r\n" + n +
                                                  "\r\nConnor McDavid\r\n" + n + "\r\n" + n +
                                                  "\r\nJean-Gabriel Pageau\r\n" + n + "\r\n" + n +
                                                  "\r\nCarey Price\r\n0\r\n" + n + "\r\n");
    }
}

// Every file and folder under data/, with the files' bytes.
std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator("data")) {
        std::string content = "<folder>";
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            content = bytes.str();
        }
        entries[entry.path().string()] = content;
    }
    return entries;
}

// A scratch working folder for the whole run, holding the template pool; the store's console
// is silenced.
struct Scratch {
    std::string templateData;

    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "rostrix-fuzz-import-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr);
        fs::current_path(pattern);
        writeTemplatePool(pattern + "/template");
        templateData = pattern + "/template/data";
        std::cout.setstate(std::ios::badbit);
    }

    void resetData() const {
        std::error_code ignored;
        fs::remove_all("data", ignored);
        fs::remove_all("in", ignored);
        fs::copy(templateData, "data", fs::copy_options::recursive);
        fs::create_directories("in");
    }
};

std::vector<std::string> parts(const std::string& text) {
    std::vector<std::string> found;
    size_t start = 0;
    for (;;) {
        const size_t marker = text.find("\n##\n", start);
        found.push_back(text.substr(start, marker == std::string::npos ? marker : marker - start));
        if (marker == std::string::npos) {
            return found;
        }
        start = marker + 4;
    }
}

int run(const std::vector<std::string>& arguments, std::string& err) {
    std::vector<const char*> argv = {"rostrix-cli"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    std::ostringstream out;
    std::ostringstream errors;
    const int status =
        rostrix::runCommandLine(static_cast<int>(argv.size()), argv.data(), out, errors);
    err = errors.str();
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch;
    if (size < 3 || size > 1 << 16) {
        return 0;
    }
    scratch.resetData();
    const uint8_t files = data[0];
    const uint8_t choices = data[1];
    const uint8_t more = data[2];
    const std::vector<std::string> bodies =
        parts(std::string(reinterpret_cast<const char*>(data) + 3, size - 3));

    std::vector<std::string> arguments = {"import", "--pool", "Mini"};
    const char* const kinds[] = {"--info", "--stats", "--games"};
    size_t body = 0;
    for (int kind = 0; kind < 3; ++kind) {
        if ((files & (1 << kind)) == 0) {
            continue;
        }
        // One file for every kind (an export's shape), or one file each.
        const size_t which = (files & 0x08) != 0 ? 0 : body++;
        const std::string path = "in/" + std::to_string(which) + ".csv";
        write(path, which < bodies.size() ? bodies[which] : std::string());
        arguments.insert(arguments.end(), {kinds[kind], path});
    }
    if ((files & 0x10) != 0) {
        write("in/names.csv",
              bodies.size() > 3 ? bodies[3] : std::string("Conor McDavid,Connor McDavid\n"));
        arguments.insert(arguments.end(), {"--names", "in/names.csv"});
    }
    if ((files & 0x20) != 0) {
        arguments.insert(arguments.end(), {"--cap", std::to_string(more * 100000)});
    }
    const char* const separators[] = {",", ";", "\t", "|"};
    if ((choices & 0x04) != 0) {
        arguments.insert(arguments.end(), {"--separator", separators[choices & 0x03]});
    }
    if ((choices & 0x08) != 0) {
        arguments.insert(arguments.end(), {"--decimal", (choices & 0x10) != 0 ? "," : "."});
    }
    if ((choices & 0x20) != 0) {
        arguments.insert(arguments.end(), {"--missing", "carry"});
    }
    if ((choices & 0x40) != 0) {
        arguments.push_back("--force");
    }
    if ((choices & 0x80) != 0) {
        arguments.insert(arguments.end(), {"--week", std::to_string(more % 5)});
    }
    if ((files & 0x40) != 0) {
        arguments.insert(arguments.end(),
                         {"--encoding", (more & 1) != 0 ? "windows-1252" : "UTF-16"});
    }
    if ((files & 0x80) != 0) {
        arguments.insert(arguments.end(), {"--header-row", std::to_string(more % 4)});
    }

    const std::map<std::string, std::string> before = snapshot();
    std::string err;
    const int status = run(arguments, err);
    check(status == 0 || status == 1 || status == 2);
    if (status != 0) {
        check(snapshot() == before);
        return 0;
    }
    // What was written reads back: the pool loads and its check runs to the end.
    const int checked = run({"check", "--pool", "Mini"}, err);
    check(checked == 0 || checked == 1);
    return 0;
}
