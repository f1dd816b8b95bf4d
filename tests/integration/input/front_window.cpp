// SPDX-License-Identifier: GPL-3.0-or-later
// The window a user works in while the overlay comes: full screen, focused, and writing every
// key it receives to the file named on its command line, so a test sees where keys went.
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>

namespace {

class FrontWindow final : public QRasterWindow
{
public:
    explicit FrontWindow(const QString& path)
        : m_file(path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        setTitle(QStringLiteral("front-window"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(17, 17, 17));
    }

    void keyPressEvent(QKeyEvent* event) override { m_file.write(event->text().toUtf8()); }

private:
    QFile m_file;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    FrontWindow window(app.arguments().at(1));
    window.showFullScreen();
    return app.exec();
}
