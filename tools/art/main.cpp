// vantaro-art ROOT: draws every picture of the game and writes it under the project's root
// (src/resources/art, src/resources/icons, data/icons/hicolor).
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantaro-art PROJECT_ROOT\n");
        return 2;
    }
    // Everything is drawn in memory before the conflicts are looked at, so a conflict leaves the
    // project's files untouched.
    std::vector<art::Output> outputs = art::AllOutputs();
    if (!art::Conflicts().empty()) {
        for (const std::string& c : art::Conflicts()) std::fprintf(stderr, "%s\n", c.c_str());
        return 1;
    }
    QDir root(QString::fromLocal8Bit(argv[1]));
    for (const art::Output& o : outputs) {
        QString path = root.filePath(QString::fromStdString(o.path));
        // Makes missing parent folders too; if that does not work, the save below reports it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The first failure ends the run, and pictures written before it stay in place.
        if (o.image.isNull() || !o.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("wrote %zu pictures under %s\n", outputs.size(), argv[1]);
    return 0;
}
