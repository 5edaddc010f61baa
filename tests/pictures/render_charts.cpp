// Writes every reference picture as PNG, at 1× and 2×, for looking at them by eye:
//   render_charts [directory]   (default /tmp), files chart-<name>.png and chart-<name>@2x.png
#include "chart.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace bearing::charts;

int main(int argc, char** argv) {
    // The application object must exist before any drawing, since painting text into a QImage
    // needs Qt's GUI font system.
    QGuiApplication app(argc, argv);
    // The directory is not created here, so a missing one makes the first save fail.
    const QDir directory(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp"));
    const QList<std::pair<Chart, QString>> charts{
        {Chart::Table2, QStringLiteral("table2")},   {Chart::Table3, QStringLiteral("table3")},
        {Chart::Figure4, QStringLiteral("figure4")}, {Chart::Table5, QStringLiteral("table5")},
        {Chart::Table6, QStringLiteral("table6")},   {Chart::Table7, QStringLiteral("table7")}};
    QTextStream out(stdout);
    for (const auto& [chart, name] : charts) {
        for (const int ratio : {1, 2}) {
            // %1 takes the chart's name and %2 the suffix, which is empty at ratio 1.
            const QString file =
                directory.filePath(QStringLiteral("chart-%1%2.png")
                                       .arg(name, ratio == 1 ? QString() : QStringLiteral("@2x")));
            // The first failed write ends the run with exit code 1, and the pictures after it are
            // not attempted.
            if (!draw(chart, ratio).save(file)) {
                out << "cannot write " << file << Qt::endl;
                return 1;
            }
            out << file << Qt::endl;
        }
    }
    return 0;
}
