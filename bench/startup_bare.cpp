// The yardstick for start-up: a bare Qt window with one Chinese line in the given face.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("轴颈直径d（mm）"));
    if (argc > 1)
        label.setFont(QFont(QString::fromLocal8Bit(argv[1]), 9));
    label.show();
    return QApplication::exec();
}
