// The help window: shows topics of an HTML help file by context number, in place of WinHelp.
#pragma once

#include <QImage>
#include <QMap>
#include <QPalette>
#include <functional>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// Commands of WinHelp, with the original values.
inline constexpr unsigned HELP_CONTEXT = 0x0001;   // show the topic whose context number is `data`
inline constexpr unsigned HELP_QUIT = 0x0002;      // close the help window
inline constexpr unsigned HELP_CONTENTS = 0x0003;  // show the contents topic
inline constexpr unsigned HELP_FINDER = 0x000B;    // show the contents topic

// The context number of the contents topic of a help file.
inline constexpr unsigned long kHelpContentsContext = 0;

// Opens the help file `helpFileName` (a bare name is looked up by FindHelpFile,
// a path is used as it is) in the help window at the topic the command asks for,
// or closes the window (HELP_QUIT). The window is created on first use, reused
// afterwards, and is not modal. A missing file or topic is said in the window
// itself. Returns false when the file, the topic or the command was not found.
bool WinHelp(const QString& helpFileName, unsigned command, unsigned long data);

// Pictures that the help file shows as <img src="picture:NAME" .../>: the program draws them by
// name at the help window's pixel ratio, for the palette of the text they sit on. A name the
// source does not know gives a null image, and the help shows the element's alt text.
using HelpPictureSource = std::function<QImage(const QString& name, qreal dpr, const QPalette& palette)>;
void SetHelpPictureSource(HelpPictureSource source);

// Where a help file given by bare name is: beside the program, then in
// ../share/duvo32/ relative to the program's folder (an installed prefix), then
// in the source tree the program was built from. Empty when it is in none.
// The file in the program's language ("Duvo32.de.hlp") wins over the name
// itself wherever either lies. A name with a folder part is returned unchanged
// when that file exists.
QString FindHelpFile(const QString& helpFileName);

// The help window. Topic addresses are "help:<context number>"; links between
// topics in the file ("#topic-<number>") are followed inside the window.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // The open help window, or null when none is open.
    static HelpViewer* Instance();

    // Loads `path` (empty when the file was not found; `requestedName` is then
    // shown in the message) and shows the topic `context`. False when the file
    // or the topic is missing; the window then shows a message saying so.
    bool ShowTopic(const QString& path, const QString& requestedName, unsigned long context);

    // The context number of the topic on show, -1 while a message is shown.
    long CurrentContext() const { return currentContext; }
    QTextBrowser* Browser() const { return browser; }

private:
    friend bool WinHelp(const QString&, unsigned, unsigned long);
    HelpViewer();
    static HelpViewer* Open();  // the open window, created when needed

    bool LoadFile(const QString& path);
    QString TopicPage(const QUrl& url);
    void OnAnchorClicked(const QUrl& url);
    void OnSourceChanged(const QUrl& url);

    QTextBrowser* browser = nullptr;
    QToolButton* contentsButton = nullptr;
    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    QString filePath;          // the help file loaded, empty when none
    QString missingName;       // the name asked for when the file was not found
    QString styleSheet;        // the <style> of the file, applied to every topic
    QMap<unsigned long, QString> topics;  // context number -> topic body
    QMap<QString, unsigned long> anchors; // element id of a topic -> context number
    long currentContext = -1;
};
