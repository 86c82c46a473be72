#include "ui/desktop/PortalAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFileInfo>

namespace ui {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// A portal that does not answer within this holds up nothing but the
// program's end, should the player close it at once.
constexpr int kAskTimeoutMs = 1000;

// Without an address or the user's bus socket, the D-Bus library would
// launch a session bus of its own, which outlives the program.
bool SessionBusAtHand() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

}  // namespace

std::optional<ColorScheme> SchemeFromValue(const QVariant& value) {
    QVariant inner = value;
    for (int depth = 0; depth < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        inner = inner.value<QDBusVariant>().variant();
    }
    bool ok = false;
    const uint number = inner.toUInt(&ok);
    const int id = inner.metaType().id();
    const bool whole = id == QMetaType::UInt || id == QMetaType::Int || id == QMetaType::UShort ||
                       id == QMetaType::UChar || id == QMetaType::ULongLong || id == QMetaType::LongLong;
    if (!ok || !whole || number > 2) return std::nullopt;
    return static_cast<ColorScheme>(number);
}

PortalAppearance::PortalAppearance(QObject* parent) : QObject(parent) {}

PortalAppearance::~PortalAppearance() {
    if (asker_.joinable()) asker_.join();
}

namespace {

QDBusMessage ReadMessage() {
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    // A portal that is not running is not started for us: it would start
    // its document portal too, whose file system stays mounted on a test
    // bed's private bus, and a desktop that has one runs it already.
    read.setAutoStartService(false);
    return read;
}

}  // namespace

void PortalAppearance::Ask() {
    if (asker_.joinable() || !SessionBusAtHand()) return;
    // Connecting to the bus takes the better part of a millisecond, the
    // answer as long again: both while the main thread builds the window.
    asker_ = std::thread([this] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) firstReply_ = bus.call(ReadMessage(), QDBus::Block, kAskTimeoutMs);
        asked_.store(true, std::memory_order_release);
        QMetaObject::invokeMethod(this, &PortalAppearance::FinishAsking, Qt::QueuedConnection);
    });
}

void PortalAppearance::TakeAnswerIfThere() {
    if (asked_.load(std::memory_order_acquire)) FinishAsking();
}

void PortalAppearance::FinishAsking() {
    if (finished_) return;
    finished_ = true;
    asker_.join();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // From any sender: naming the portal's service would make Qt look up
    // its owner, a round trip. The slot takes the whole message, since Qt
    // connects no slot that takes a variant.
    bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(OnSettingChanged(QDBusMessage)));
    // A portal that starts later is asked when it comes.
    auto* arrival = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(arrival, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        answered_ = false;
        Read();
    });
    TakeAnswer(firstReply_);
}

void PortalAppearance::Read() {
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(ReadMessage());
    auto* watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        TakeAnswer(done->reply());
        done->deleteLater();
    });
}

void PortalAppearance::TakeAnswer(const QDBusMessage& reply) {
    if (answered_) return;
    answered_ = true;
    // No portal, or one without the setting: the platform theme stands.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
    if (const auto scheme = SchemeFromValue(reply.arguments().constFirst())) emit schemeChanged(*scheme);
}

void PortalAppearance::OnSettingChanged(const QDBusMessage& signal) {
    const QVariantList args = signal.arguments();
    if (args.size() != 3 || args[0].toString() != kGroup || args[1].toString() != kKey) return;
    // A change counts even before the first answer, which is then stale.
    answered_ = true;
    if (const auto scheme = SchemeFromValue(args[2])) emit schemeChanged(*scheme);
}

DesktopDarkStyle::DesktopDarkStyle() {
    connect(&portal_, &PortalAppearance::schemeChanged, this, [this](ColorScheme scheme) { style_.Follow(scheme); });
}

}  // namespace ui
