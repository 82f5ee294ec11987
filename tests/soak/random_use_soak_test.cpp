// A long random use of the real window, as a class of students might give
// it: clicks on every button, option and figure, typed and pasted text in
// both fields, saves under all kinds of names, loads, calculations,
// walk-through steps, drags and keys on the diagram, folder and drive
// changes, clicks on scroll bars, random keys wherever the focus is, typing
// while the drawing of "skema" follows the field and saves of that drawing,
// the results saved as PDF and printed from the results menu, with every
// message box and dialog answered at random and the program's end
// intercepted (a new window then
// takes over). It must end with no crash, no hang, every circuit file still
// loadable, every results file what a fresh calculation of its circuit
// gives, and nothing written outside the work folder. After every action the
// input field's marks must stand for what the checker finds in its text.
//
// The seed is printed at the start and again with any failure;
// VOLTERNA_SOAK_SEED=<seed> replays a run and VOLTERNA_SOAK_ACTIONS=<n> sets
// its length (5000).

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "check/circuit_check.h"
#include "files/saved_field_text.h"
#include "files/windows1252_codec.h"
#include "paper/print_dialog.h"
#include "support/calculation_window.h"
#include "support/delivered_drop.h"
#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/file_list_box.h"
#include "widgets/image_box.h"
#include "widgets/message_box.h"
#include "widgets/picture_box.h"
#include "widgets/program_end.h"
#include "widgets/save_file_dialog.h"
#include "widgets/schematic_box.h"
#include "window/form1.h"

using namespace volterna;
using volterna::testing::FieldText;
using volterna::testing::LinesOf;
using volterna::testing::ReadBytes;
using volterna::testing::Snapshot;

namespace {

constexpr auto kActionTimeLimit = std::chrono::seconds(5);
constexpr int kDefaultActions = 5000;
const QString kNoFile = QStringLiteral("File Name");
const QChar kMinusSign(0x2212);

// Fails the run when one action takes longer than the limit: a hang or a
// loop without end shows as a failure, not as a test that never returns.
class Watchdog {
 public:
  explicit Watchdog(quint64 seed) : seed_(seed), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Begin(const QString& action) {
    const std::lock_guard lock(mutex_);
    action_ = action.toStdString();
    started_ = std::chrono::steady_clock::now();
    active_ = true;
  }
  void End() {
    const std::lock_guard lock(mutex_);
    active_ = false;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::milliseconds(100));
      if (active_ && std::chrono::steady_clock::now() - started_ > kActionTimeLimit) {
        std::fprintf(stderr,
                     "FAIL: \"%s\" took more than 5 s; replay with VOLTERNA_SOAK_SEED=%llu\n",
                     action_.c_str(), static_cast<unsigned long long>(seed_));
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  const quint64 seed_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string action_;
  std::chrono::steady_clock::time_point started_;
  bool active_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// What identifies one writing of a file: a results file is replaced by a
// rename, so each calculation gives it a new inode.
struct FileStamp {
  bool exists = false;
  ino_t inode = 0;
  qint64 modified = 0;
  off_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {true, info.st_ino, info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec,
          info.st_size};
}

// A drag of the diagram released at `point` (pixels on the window), delivered
// through the window as the platform delivers it.
void DropDiagramAt(QWidget& window, QPoint point) {
  QMimeData data;
  data.setData(PictureBox::DragMimeType(), "Pic");
  volterna::testing::DeliverDrop(window, point, data, Qt::MoveAction);
}

// One key as a keyboard gives it: ASCII through QTest's key map, anything
// else as a key carrying its text.
void TypeKey(QWidget* widget, QChar c) {
  if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
    QTest::keyClick(widget, c.toLatin1());
  } else if (c == QLatin1Char('\n')) {
    QTest::keyClick(widget, Qt::Key_Return);
  } else {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// A results file as it was written, and what it was calculated from.
struct RecordedCalculation {
  QByteArray circuit;  // the circuit file's bytes
  QString field;       // the input field, line breaks as "\n"
  QString option;      // the output option chosen
};

}  // namespace

class RandomUseSoakTest : public QObject {
  Q_OBJECT

 public:
  explicit RandomUseSoakTest(QString sandbox) : sandbox_(std::move(sandbox)) {}

 private slots:
  void initTestCase();
  void thousandsOfRandomActionsLeaveEveryFileSound();
  void cleanup();

 private:
  using Rng = std::mt19937_64;

  // A new window, its lists on the work folder, its end intercepted.
  void RestartProgram();
  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    return window_->findChild<Control*>(QLatin1String(name));
  }
  template <typename Control>
  QList<Control*> Visible() const {
    QList<Control*> shown;
    for (Control* control : window_->findChildren<Control*>()) {
      if (control->isVisible() && control->isEnabled()) shown << control;
    }
    return shown;
  }
  bool InWorkTree(const QString& path) const {
    return path == work_ || path.startsWith(work_ + QLatin1Char('/'));
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <typename T>
  const T& OneOf(const QList<T>& items) {
    return items[Pick(static_cast<int>(items.size()))];
  }

  // One of the box's own buttons, at random; the unsaved-text question is
  // counted by its answer.
  MessageBoxAnswer RandomAnswer(const ShownMessage& box);
  QString RandomText(int pieces);
  QString RandomCircuit();
  QString RandomName();

  // One random user action, described for the log.
  QString Act();
  QString ClickButton();
  QString ClickOption();
  QString ClickFigure();
  QString TypeInField();
  QString PasteInField();
  QString EnterCircuit();
  QString Save();
  QString LoadEntry();
  QString Calculate();
  QString DragDiagram();
  QString KeyOnDiagram();
  QString ChangeFolder();
  QString ChangeDrive();
  QString KeyOnFocus();
  QString ClickScrollBar();
  QString SaveDrawing();
  QString CloseWindow();
  QString ResultsOnPaper();

  void Paste(QWidget* widget, const QString& text);
  void ClickAt(QWidget* widget, QPoint point);
  // After an action: a results file written is recorded; an intercepted end
  // or a closed window starts a new one; lists that left the work folder are
  // brought back before anything could be written there.
  void AfterAction(const QString& action);

  // Every mark a wavy underline over characters of the field, red for the
  // one error (at each of its places) or orange; as many findings told as the checker finds in the
  // text a save would write, none in the empty field or the template.
  void CheckInputFieldMarks();
  void CheckCircuitFilesLoad();
  void CheckResultsMatchFreshCalculations();
  QString Replay() const;

  const QString sandbox_;
  QString work_;
  quint64 seed_ = 0;
  Rng rng_;
  std::unique_ptr<InterceptedProgramEnd> ends_;
  std::unique_ptr<Form1> window_;
  // The input field's text at start-up, line breaks as "\n".
  QString template_;
  QStringList corpus_;
  std::map<QString, RecordedCalculation> calculations_;  // by results file
  std::map<QString, FileStamp> stamps_;
  std::map<QString, int> counts_;
  std::deque<QString> recent_;
};

void RandomUseSoakTest::initTestCase() {
  const QByteArray seed = qgetenv("VOLTERNA_SOAK_SEED");
  seed_ = seed.isEmpty() ? std::random_device()() : seed.toULongLong();
  rng_.seed(seed_);
  qInfo("seed %llu (replay with VOLTERNA_SOAK_SEED=%llu)", static_cast<unsigned long long>(seed_),
        static_cast<unsigned long long>(seed_));

  // Circuits to type: well-formed ones and hostile ones alike.
  for (const char* folder : {VOLTERNA_SEED_CORPUS_DIR, VOLTERNA_TEST_DATA_DIR}) {
    QDirIterator it(QString::fromUtf8(folder), {QStringLiteral("*.txt")}, QDir::Files);
    while (it.hasNext()) corpus_ << FromWindows1252(ReadBytes(it.next()));
  }
  QVERIFY(!corpus_.isEmpty());

  work_ = sandbox_ + QStringLiteral("/dosja");
  for (const char* sub : {"", "/nën", "/nën/thellë", "/a b"}) {
    QVERIFY(QDir().mkpath(work_ + QString::fromUtf8(sub)));
  }
}

QString RandomUseSoakTest::Replay() const {
  QString text = QStringLiteral("replay with VOLTERNA_SOAK_SEED=%1; last actions:").arg(seed_);
  for (const QString& action : recent_) text += QStringLiteral("\n  ") + action;
  return text;
}

void RandomUseSoakTest::cleanup() {
  // Whatever failed, the seed replays the run.
  if (QTest::currentTestFailed()) qWarning("%s", qPrintable(Replay()));
}

void RandomUseSoakTest::RestartProgram() {
  // The old interception goes first: they nest.
  window_.reset();
  ends_.reset();
  ends_ = std::make_unique<InterceptedProgramEnd>();
  window_ = std::make_unique<Form1>();
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  template_ = FieldText(*Find<QPlainTextEdit>("TxtInerFile"));
  QVERIFY(Find<DirListBox>("Dir1")->SetPath(work_));
  QCOMPARE(Find<FileListBox>("File")->Path(), work_);
}

MessageBoxAnswer RandomUseSoakTest::RandomAnswer(const ShownMessage& box) {
  switch (box.buttons) {
    case MessageBoxButtons::Ok:
      return MessageBoxAnswer::Ok;
    case MessageBoxButtons::OkCancel:
      return Chance(0.5) ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel;
    case MessageBoxButtons::SaveDiscardCancel:
      break;
  }
  static const QList<QPair<MessageBoxAnswer, QString>> kAnswers = {
      {MessageBoxAnswer::Save, QStringLiteral("Ruaj")},
      {MessageBoxAnswer::Discard, QStringLiteral("Mos ruaj")},
      {MessageBoxAnswer::Cancel, QStringLiteral("Anulo")}};
  const auto& [answer, caption] = OneOf(kAnswers);
  ++counts_[QStringLiteral("unsaved text: ") + caption];
  return answer;
}

QString RandomUseSoakTest::RandomText(int pieces) {
  static const QList<QString> kPieces = {QStringLiteral("ë"),
                                         QStringLiteral("ç"),
                                         QStringLiteral("Ë"),
                                         QStringLiteral("Ç"),
                                         QStringLiteral(", "),
                                         QStringLiteral(" + j"),
                                         QStringLiteral(" - j"),
                                         QStringLiteral("j"),
                                         QStringLiteral("i"),
                                         QStringLiteral("\n"),
                                         QStringLiteral("\r"),
                                         QStringLiteral("\r\n"),
                                         QStringLiteral("\t"),
                                         QString(QChar(0)),
                                         QString(QChar(0x01)),
                                         QString(QChar(0x1B)),
                                         QString(QChar(0x7F)),
                                         QString(QChar(0xA0)),
                                         QString(kMinusSign),
                                         QString(QChar(0x2013)),
                                         QString(QChar(0xFF0D)),
                                         QStringLiteral("€"),
                                         QStringLiteral("Ω"),
                                         QStringLiteral("中"),
                                         QStringLiteral("😀"),
                                         QStringLiteral("1e308"),
                                         QStringLiteral("-1e400"),
                                         QStringLiteral("4.9e-324"),
                                         QStringLiteral("99999999999999999999"),
                                         QStringLiteral("NaN"),
                                         QStringLiteral("0"),
                                         QStringLiteral("20"),
                                         QStringLiteral("30"),
                                         QStringLiteral("31"),
                                         QStringLiteral("numëri i nyjeve:"),
                                         QStringLiteral("numëri i degëve:"),
                                         QStringLiteral("?, ?, ?, ?, ?")};
  QString text;
  for (int i = 0; i < pieces; ++i) {
    if (Chance(0.5)) {
      text += QChar(static_cast<char16_t>(std::uniform_int_distribution<int>(0x20, 0x7E)(rng_)));
    } else {
      text += OneOf(kPieces);
    }
  }
  // Now and then one very long line.
  if (Chance(0.02)) text += QString(std::uniform_int_distribution<int>(1000, 6000)(rng_), 'x');
  return text;
}

QString RandomUseSoakTest::RandomCircuit() {
  QString circuit = OneOf(corpus_);
  // Sometimes a pasted minus sign or a stray piece somewhere.
  if (Chance(0.3)) {
    const qsizetype minus = circuit.indexOf(QLatin1Char('-'));
    if (minus >= 0) circuit[minus] = kMinusSign;
  }
  if (Chance(0.2)) circuit.insert(Pick(static_cast<int>(circuit.size()) + 1), RandomText(1));
  return circuit;
}

QString RandomUseSoakTest::RandomName() {
  QList<QString> names = {QString(),
                          QStringLiteral("q%1").arg(Pick(12)),
                          QStringLiteral("qarku %1").arg(Pick(4)),
                          QStringLiteral("ë ç"),
                          QStringLiteral(".fshehur"),
                          QStringLiteral("qarku.txt"),
                          QStringLiteral("a/b"),
                          QStringLiteral(".."),
                          QStringLiteral("."),
                          QStringLiteral("../jashtë"),
                          QStringLiteral("nën/../q1"),
                          QStringLiteral("/tmp/jashtë"),
                          QString(300, 'n'),
                          QStringLiteral("x ") + kMinusSign,
                          QStringLiteral("😀"),
                          QStringLiteral("*?<>|\"")};
  auto* files = Find<FileListBox>("File");
  if (files->ListCount() > 0) {
    QString existing = files->List(Pick(files->ListCount()));
    existing.chop(4);
    names << existing;
  }
  return OneOf(names);
}

void RandomUseSoakTest::Paste(QWidget* widget, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  widget->setFocus();
  QTest::keySequence(widget, QKeySequence::Paste);
}

void RandomUseSoakTest::ClickAt(QWidget* widget, QPoint point) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

QString RandomUseSoakTest::ClickButton() {
  const QList<QPushButton*> buttons = Visible<QPushButton>();
  if (buttons.isEmpty()) return QStringLiteral("no button to click");
  QPushButton* button = OneOf(buttons);
  const QString name = button->objectName();
  ClickAt(button, button->rect().center());
  return QStringLiteral("click ") + name;
}

QString RandomUseSoakTest::ClickOption() {
  const QList<QRadioButton*> options = Visible<QRadioButton>();
  if (options.isEmpty()) return QStringLiteral("no option to click");
  QRadioButton* option = OneOf(options);
  ClickAt(option, QPoint(6, option->height() / 2));
  return QStringLiteral("click ") + option->objectName();
}

QString RandomUseSoakTest::ClickFigure() {
  QList<QWidget*> figures;
  for (ImageBox* image : Visible<ImageBox>()) figures << image;
  for (const char* name : {"Pic", "PicShembulli", "LblSqarime", "Label1", "LblEmerFile"}) {
    auto* widget = Find(name);
    if (widget != nullptr && widget->isVisible()) figures << widget;
  }
  if (figures.isEmpty()) return QStringLiteral("no figure to click");
  QWidget* figure = OneOf(figures);
  const QString name = figure->objectName();
  ClickAt(figure, QPoint(Pick(std::max(1, figure->width())), Pick(std::max(1, figure->height()))));
  return QStringLiteral("click figure ") + name;
}

QString RandomUseSoakTest::TypeInField() {
  auto* field = Find<QPlainTextEdit>("TxtInerFile");
  field->setFocus();
  // Move somewhere first, as a user does.
  static const QList<Qt::Key> kMoves = {Qt::Key_Home,  Qt::Key_End,  Qt::Key_Up,
                                        Qt::Key_Down,  Qt::Key_Left, Qt::Key_Backspace,
                                        Qt::Key_Delete};
  for (int i = Pick(4); i > 0; --i) QTest::keyClick(field, OneOf(kMoves));
  if (Find("PicSkema")->isVisible()) ++counts_["typed with the drawing shown"];
  const QString text = RandomText(1 + Pick(12));
  // Key by key, but a long line is pasted.
  if (text.size() > 200) {
    Paste(field, text);
  } else {
    for (const QChar c : text) TypeKey(field, c);
  }
  return QStringLiteral("type %1 characters into TxtInerFile").arg(text.size());
}

QString RandomUseSoakTest::PasteInField() {
  QWidget* field = Chance(0.7) ? Find("TxtInerFile") : Find("TxtAsName");
  field->setFocus();
  if (Chance(0.3)) QTest::keySequence(field, QKeySequence::SelectAll);
  const QString text = RandomText(1 + Pick(40));
  Paste(field, text);
  return QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(field->objectName());
}

QString RandomUseSoakTest::EnterCircuit() {
  auto* field = Find<QPlainTextEdit>("TxtInerFile");
  field->setFocus();
  QTest::keySequence(field, QKeySequence::SelectAll);
  Paste(field, RandomCircuit());
  return QStringLiteral("paste a circuit into TxtInerFile");
}

QString RandomUseSoakTest::Save() {
  auto* name_field = Find<QLineEdit>("TxtAsName");
  const QString name = RandomName();
  name_field->setFocus();
  QTest::keySequence(name_field, QKeySequence::SelectAll);
  QTest::keyClick(name_field, Qt::Key_Delete);
  for (const QChar c : name) TypeKey(name_field, c);
  ClickAt(Find<QPushButton>("CmdSave"), Find<QPushButton>("CmdSave")->rect().center());
  ++counts_["saves"];
  return QStringLiteral("save as \"%1\"").arg(name.left(40));
}

QString RandomUseSoakTest::LoadEntry() {
  auto* files = Find<FileListBox>("File");
  if (files->ListCount() == 0) return QStringLiteral("no file to load");
  QListWidgetItem* entry = files->item(Pick(files->ListCount()));
  files->scrollToItem(entry);
  const QString name = entry->text();
  ClickAt(files->viewport(), files->visualItemRect(entry).center());
  ++counts_["loads"];
  return QStringLiteral("load \"%1\"").arg(name.left(40));
}

QString RandomUseSoakTest::Calculate() {
  ClickAt(Find<QPushButton>("CmdStart"), Find<QPushButton>("CmdStart")->rect().center());
  return QStringLiteral("click CmdStart");
}

QString RandomUseSoakTest::DragDiagram() {
  auto* pic = Find<PictureBox>("Pic");
  if (!pic->isVisible()) return QStringLiteral("no diagram to drag");
  const QPoint point(Pick(window_->width()), Pick(window_->height()));
  DropDiagramAt(*window_, point);
  return QStringLiteral("drag Pic to %1, %2").arg(point.x()).arg(point.y());
}

QString RandomUseSoakTest::KeyOnDiagram() {
  auto* pic = Find<PictureBox>("Pic");
  if (!pic->isVisible()) return QStringLiteral("no diagram for a key");
  pic->setFocus();
  const QString text = RandomText(1);
  TypeKey(pic, text.isEmpty() ? QLatin1Char('a') : text[0]);
  return QStringLiteral("key on Pic");
}

QString RandomUseSoakTest::ChangeFolder() {
  auto* folders = Find<DirListBox>("Dir1");
  QList<QListWidgetItem*> inside;
  for (int i = 0; i < folders->count(); ++i) {
    if (InWorkTree(folders->item(i)->data(Qt::UserRole).toString())) inside << folders->item(i);
  }
  if (inside.isEmpty()) return QStringLiteral("no folder to open");
  QListWidgetItem* entry = OneOf(inside);
  // Opening a folder lists the folders anew: the entry goes.
  const QString name = entry->text().trimmed();
  folders->scrollToItem(entry);
  QTest::mouseDClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier,
                     folders->visualItemRect(entry).center());
  return QStringLiteral("open folder ") + name;
}

QString RandomUseSoakTest::ChangeDrive() {
  auto* drives = Find<QComboBox>("Drive1");
  drives->setFocus();
  static const QList<Qt::Key> kKeys = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
  QTest::keyClick(drives, OneOf(kKeys));
  return QStringLiteral("choose drive %1").arg(drives->currentText());
}

QString RandomUseSoakTest::KeyOnFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != window_.get()) focus = window_.get();
  static const QList<Qt::Key> kKeys = {
      Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
      Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Home,
      Qt::Key_End, Qt::Key_A,       Qt::Key_1,     Qt::Key_Delete, Qt::Key_Backspace};
  const Qt::Key key = OneOf(kKeys);
  const QString name = focus->objectName();
  QTest::keyClick(focus, key);
  return QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), name);
}

QString RandomUseSoakTest::ClickScrollBar() {
  const QList<QScrollBar*> bars = Visible<QScrollBar>();
  if (bars.isEmpty()) return QStringLiteral("no scroll bar to click");
  QScrollBar* bar = OneOf(bars);
  ClickAt(bar, QPoint(Pick(std::max(1, bar->width())), Pick(std::max(1, bar->height()))));
  return QStringLiteral("click a scroll bar at %1").arg(bar->value());
}

QString RandomUseSoakTest::CloseWindow() {
  window_->close();
  return QStringLiteral("close the window");
}

// A right click anywhere; when it opens the results menu, one of its
// entries, its dialog answered with a file in the work folder, a file in a
// folder that is not there, or a cancel.
QString RandomUseSoakTest::ResultsOnPaper() {
  const QString answer = OneOf(QList<QString>{QString(), work_ + QStringLiteral("/rezultatet.pdf"),
                                              work_ + QStringLiteral("/nën/ë ç.pdf"),
                                              work_ + QStringLiteral("/mungon/qarku.pdf")});
  ScriptedSaveFileDialogs saves;
  saves.QueueAnswer(answer);
  ScriptedPrintDialogs prints;
  prints.QueueAnswer(answer);
  const QPoint point(Pick(window_->width()), Pick(window_->height()));
  QWidget* under = window_->childAt(point);
  QWidget* target = under != nullptr ? under : window_.get();
  // A scroll bar's own menu, and a menu of a control's actions (the
  // drawing's, which SaveDrawing uses), run a modal loop that no script
  // answers.
  for (QWidget* w = target; w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<QScrollBar*>(w) != nullptr || w->contextMenuPolicy() == Qt::ActionsContextMenu)
      return QStringLiteral("right click on %1 at %2, %3")
          .arg(w->objectName())
          .arg(point.x())
          .arg(point.y());
  }
  const QPoint local = target->mapFrom(window_.get(), point);
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return QStringLiteral("right click at %1, %2").arg(point.x()).arg(point.y());
  QAction* entry = OneOf(menu->actions());
  menu->close();
  if (!entry->isEnabled())
    return QStringLiteral("menu entry %1, not offered").arg(entry->objectName());
  entry->trigger();
  ++counts_["results on paper"];
  return QStringLiteral("menu entry %1 into \"%2\"").arg(entry->objectName(), answer);
}

// The drawing's context menu: saved in the work folder under a name that
// goes, one too long, or one in a folder that is not there.
QString RandomUseSoakTest::SaveDrawing() {
  auto* drawing = Find<SchematicBox>("PicSkema");
  if (!drawing->isVisible()) return QStringLiteral("no drawing to save");
  ScriptedSaveFileDialogs dialogs;
  const QList<QString> names = {QStringLiteral("skema.svg"), QStringLiteral("ë ç.svg"),
                                QStringLiteral("mungon/skema.svg"), QString(300, 'n')};
  const QString name = OneOf(names);
  dialogs.QueueAnswer(work_ + QLatin1Char('/') + name);
  drawing->actions().constFirst()->trigger();
  ++counts_["drawings saved"];
  return QStringLiteral("save the drawing as ") + name;
}

QString RandomUseSoakTest::Act() {
  // Weights: clicks and edits most, whole-window events rarely.
  struct Kind {
    int weight;
    QString (RandomUseSoakTest::*act)();
  };
  static const QList<Kind> kKinds = {
      {14, &RandomUseSoakTest::ClickButton},   {5, &RandomUseSoakTest::ClickOption},
      {4, &RandomUseSoakTest::ClickFigure},    {8, &RandomUseSoakTest::TypeInField},
      {6, &RandomUseSoakTest::PasteInField},   {8, &RandomUseSoakTest::EnterCircuit},
      {12, &RandomUseSoakTest::Save},          {8, &RandomUseSoakTest::LoadEntry},
      {12, &RandomUseSoakTest::Calculate},     {4, &RandomUseSoakTest::DragDiagram},
      {3, &RandomUseSoakTest::KeyOnDiagram},   {4, &RandomUseSoakTest::ChangeFolder},
      {2, &RandomUseSoakTest::ChangeDrive},    {9, &RandomUseSoakTest::KeyOnFocus},
      {3, &RandomUseSoakTest::ClickScrollBar}, {2, &RandomUseSoakTest::SaveDrawing},
      {1, &RandomUseSoakTest::CloseWindow},    {2, &RandomUseSoakTest::ResultsOnPaper}};
  int total = 0;
  for (const Kind& kind : kKinds) total += kind.weight;
  int roll = Pick(total);
  for (const Kind& kind : kKinds) {
    if (roll < kind.weight) return (this->*kind.act)();
    roll -= kind.weight;
  }
  return {};
}

void RandomUseSoakTest::AfterAction(const QString& action) {
  const QString current = Find<QLabel>("LblEmerFile")->text();
  if (current != kNoFile) {
    QVERIFY2(InWorkTree(current), qPrintable(QStringLiteral("current file outside: ") + current));
    const QString results = current.chopped(4) + QStringLiteral(".zgj");
    const FileStamp stamp = StampOf(results);
    if (stamp.exists && !(stamp == stamps_[results])) {
      QString option;
      for (QRadioButton* button : window_->findChildren<QRadioButton*>()) {
        if (button->isChecked()) option = button->objectName();
      }
      calculations_[results] = {ReadBytes(current), FieldText(*Find<QPlainTextEdit>("TxtInerFile")),
                                option};
      ++counts_["results written with " + option];
    }
    stamps_[results] = stamp;
  }

  if (ends_->Requests() > 0 || !window_->isVisible()) {
    ++counts_["program ends"];
    RestartProgram();
    return;
  }
  auto* folders = Find<DirListBox>("Dir1");
  if (!InWorkTree(folders->Path())) QVERIFY(folders->SetPath(work_));
  CheckInputFieldMarks();
  Q_UNUSED(action);
}

void RandomUseSoakTest::CheckInputFieldMarks() {
  const auto* field = Find<QPlainTextEdit>("TxtInerFile");
  const int characters = field->document()->characterCount() - 1;
  int errors = 0;
  for (const QTextEdit::ExtraSelection& mark : field->extraSelections()) {
    QVERIFY(mark.cursor.selectionStart() < mark.cursor.selectionEnd());
    QVERIFY(mark.cursor.selectionEnd() <= characters);
    QCOMPARE(mark.format.underlineStyle(), QTextCharFormat::WaveUnderline);
    const QColor colour = mark.format.underlineColor();
    QVERIFY(colour == QColor(255, 0, 0) || colour == QColor(255, 140, 0));
    if (colour == QColor(255, 0, 0)) ++errors;
  }
  const QString text = FieldText(*field);
  const bool unmarked = text.isEmpty() || text == template_;
  const std::vector<Finding> found =
      unmarked ? std::vector<Finding>() : CheckCircuitText(SavedFieldText(text).Text());
  // Each error is marked at each of its places.
  int errorPlaces = 0;
  for (const Finding& finding : found) {
    if (finding.severity == FindingSeverity::Error)
      errorPlaces += 1 + static_cast<int>(finding.alsoAt.size());
  }
  QVERIFY(errors <= errorPlaces);
  const QString told = field->accessibleDescription();
  const qsizetype findings = told.isEmpty() ? 0 : told.count(QLatin1Char('\n')) + 1;
  QCOMPARE(findings, static_cast<qsizetype>(found.size()));
  if (!field->extraSelections().isEmpty()) ++counts_["actions that leave marks in TxtInerFile"];
}

void RandomUseSoakTest::thousandsOfRandomActionsLeaveEveryFileSound() {
  const int actions = qEnvironmentVariableIsSet("VOLTERNA_SOAK_ACTIONS")
                          ? qEnvironmentVariableIntValue("VOLTERNA_SOAK_ACTIONS")
                          : kDefaultActions;
  QApplication::setQuitOnLastWindowClosed(false);
  RestartProgram();

  // Outside the work folder: the user's home, the temporary folder and the
  // program's own folder. Taken once the first window stands, so that what
  // Qt itself sets up at start does not count.
  const QStringList outside = {sandbox_ + QStringLiteral("/home"),
                               sandbox_ + QStringLiteral("/tmp"),
                               QCoreApplication::applicationDirPath()};
  QList<QMap<QString, QByteArray>> before;
  for (const QString& folder : outside) before << Snapshot(folder);

  Watchdog watchdog(seed_);
  for (int i = 0; i < actions; ++i) {
    ScriptedMessageBoxes answers;
    answers.AnswerWith([this](const ShownMessage& box) { return RandomAnswer(box); });
    watchdog.Begin(QStringLiteral("action %1").arg(i));
    const QString action = Act();
    QCoreApplication::processEvents();
    watchdog.End();
    recent_.push_back(QStringLiteral("%1: %2").arg(i).arg(action));
    if (recent_.size() > 20) recent_.pop_front();
    counts_["message boxes"] += static_cast<int>(answers.Shown().size());
    AfterAction(action);
    if (QTest::currentTestFailed()) return;
  }

  for (const auto& [what, count] : counts_) qInfo("%6d %s", count, qPrintable(what));
  // The run did what it is for.
  QVERIFY2(counts_["saves"] > 0 && counts_["loads"] > 0, qPrintable(Replay()));
  QVERIFY2(counts_["typed with the drawing shown"] > 0 && counts_["drawings saved"] > 0,
           qPrintable(Replay()));
  QVERIFY2(counts_["actions that leave marks in TxtInerFile"] > 0, qPrintable(Replay()));
  for (const char* caption : {"Ruaj", "Mos ruaj", "Anulo"}) {
    QVERIFY2(counts_[QStringLiteral("unsaved text: ") + caption] > 0,
             qPrintable(QStringLiteral("the unsaved text was never answered ") + caption));
  }
  for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
    QVERIFY2(counts_["results written with " + option->objectName()] > 0,
             qPrintable(option->objectName() + " never calculated; " + Replay()));
  }

  for (int i = 0; i < outside.size(); ++i) {
    QVERIFY2(Snapshot(outside[i]) == before[i], qPrintable(outside[i] + " changed; " + Replay()));
  }
  CheckCircuitFilesLoad();
  CheckResultsMatchFreshCalculations();
}

// Every circuit file in the work folders loads into the field line by line.
void RandomUseSoakTest::CheckCircuitFilesLoad() {
  ScriptedMessageBoxes answers;
  RestartProgram();
  auto* folders = Find<DirListBox>("Dir1");
  auto* files = Find<FileListBox>("File");
  QDirIterator it(work_, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  QStringList tree = {work_};
  while (it.hasNext()) tree << it.next();
  int loaded = 0;
  for (const QString& folder : tree) {
    QVERIFY(folders->SetPath(folder));
    for (int i = 0; i < files->ListCount(); ++i) {
      const QString path = folder + QLatin1Char('/') + files->List(i);
      files->SetListIndex(i);
      QCOMPARE(Find<QLabel>("LblEmerFile")->text(), path);
      QStringList lines = LinesOf(FromWindows1252(ReadBytes(path)));
      if (lines.isEmpty()) lines << QString();
      QCOMPARE(FieldText(*Find<QPlainTextEdit>("TxtInerFile")), lines.join('\n') + '\n');
      ++loaded;
    }
  }
  qInfo("%d circuit files load", loaded);
  QVERIFY(loaded > 0);
}

// Every results file is what a new window calculates from the circuit and
// the field it was calculated from.
void RandomUseSoakTest::CheckResultsMatchFreshCalculations() {
  QDirIterator it(work_, {QStringLiteral("*.zgj")}, QDir::Files | QDir::Hidden,
                  QDirIterator::Subdirectories);
  QStringList results;
  while (it.hasNext()) results << it.next();
  for (const QString& path : results) {
    const auto calculation = calculations_.find(path);
    QVERIFY2(calculation != calculations_.end(),
             qPrintable(path + " was written by no calculation; " + Replay()));
    const QByteArray written = ReadBytes(path);
    const QString circuit = path.chopped(4) + QStringLiteral(".txt");
    {
      QFile file(circuit);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(calculation->second.circuit), calculation->second.circuit.size());
    }
    ScriptedMessageBoxes answers;
    RestartProgram();
    auto* folders = Find<DirListBox>("Dir1");
    auto* files = Find<FileListBox>("File");
    QVERIFY(folders->SetPath(QFileInfo(circuit).absolutePath()));
    for (int i = 0; i < files->ListCount(); ++i) {
      if (files->List(i) == QFileInfo(circuit).fileName()) files->SetListIndex(i);
    }
    QCOMPARE(Find<QLabel>("LblEmerFile")->text(), circuit);
    Find<QPlainTextEdit>("TxtInerFile")->setPlainText(calculation->second.field);
    Find<QRadioButton>(qPrintable(calculation->second.option))->setChecked(true);
    QFile::remove(path);
    Find<QPushButton>("CmdStart")->click();
    QVERIFY2(ReadBytes(path) == written, qPrintable(path + " differs; " + Replay()));
  }
  qInfo("%lld results files match a fresh calculation", static_cast<long long>(results.size()));
}

int main(int argc, char** argv) {
  // A sandbox for everything the program may touch: the work folder, and a
  // home and a temporary folder of its own, which must stay as they are.
  QTemporaryDir sandbox;
  if (!sandbox.isValid()) return 2;
  for (const char* folder : {"home", "tmp"}) QDir(sandbox.path()).mkdir(folder);
  qputenv("HOME", QFile::encodeName(sandbox.path() + "/home"));
  qputenv("TMPDIR", QFile::encodeName(sandbox.path() + "/tmp"));
  QApplication app(argc, argv);
  RandomUseSoakTest test(sandbox.path());
  return QTest::qExec(&test, argc, argv);
}

#include "random_use_soak_test.moc"
