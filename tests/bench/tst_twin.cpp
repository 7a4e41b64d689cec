// The plain-Qt twin that Karvel's start-up is measured against (bench/twin.cpp) must stay the
// same window: the same controls of the layout, in the same order, as the same Qt classes, with
// every property Qt gives them alike, and the same picture. A control added to the layout or a
// text, place, font or colour changed at start-up without the twin fails here.

#include "testmain.h"
#include "twin.h"
#include "window.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMetaProperty>
#include <QStyleHints>

#include <memory>

namespace {

// The Qt class a control of the layout is built on: the first class of Qt's own among its bases.
QByteArray QtClassOf(const QObject *object) {
    const QMetaObject *meta = object->metaObject();
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return meta ? QByteArray(meta->className()) : QByteArray();
}

// The controls of the layout: the client area's named children, in creation (stacking) order,
// then the menu bar. Karvel's screen-reader announcer has no name; it draws nothing.
QList<QWidget *> Controls(QMainWindow *window) {
    QList<QWidget *> controls;
    for (QWidget *child :
         window->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty())
            controls << child;
    return controls << window->menuWidget();
}

// Properties that follow which of the two windows is active, not what either shows.
bool FollowsActivation(const char *name) {
    static const QList<QByteArray> names{"focus", "isActiveWindow"};
    return names.contains(name);
}

// Every readable property of the Qt class that differs between the two, as "name: ours / twin".
QStringList Differences(const QObject *ours, const QObject *twin) {
    QStringList differences;
    const QMetaObject *meta = twin->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || FollowsActivation(property.name()))
            continue;
        const QVariant a = ours->property(property.name());
        const QVariant b = twin->property(property.name());
        // Icons and pixmaps have no equality of their own; their descriptions tell them apart.
        const bool same = property.metaType().isEqualityComparable()
                              ? a == b
                              : QDebug::toString(a) == QDebug::toString(b);
        if (!same)
            differences << QStringLiteral("%1: %2 / %3")
                               .arg(QLatin1String(property.name()), QDebug::toString(a),
                                    QDebug::toString(b));
    }
    return differences;
}

} // namespace

class TstTwin : public QObject {
    Q_OBJECT

private slots:
    // Every place and size asserted here is measured in the design font.
    void initTestCase() { KARVEL_REQUIRE_DESIGN_FONT(); }
    void init() {
        karvel = std::make_unique<Window>(kTwinMultiplicand, kTwinMultiplier);
        QVERIFY(karvel->ok);
        twin = std::make_unique<QMainWindow>();
        BuildTwin(twin.get());
        twin->show();
        QVERIFY(QTest::qWaitForWindowExposed(twin.get()));
    }
    void cleanup() {
        twin.reset();
        karvel.reset();
    }

    void sameControlsInOrder() {
        QStringList ours, theirs;
        for (QWidget *c : Controls(karvel->w))
            ours << c->objectName() + QLatin1Char(' ') + QLatin1String(QtClassOf(c));
        for (QWidget *c : Controls(twin.get()))
            theirs << c->objectName() + QLatin1Char(' ') +
                          QLatin1String(c->metaObject()->className());
        QCOMPARE(theirs, ours);
    }

    void sameProperties() {
        QStringList differences;
        const auto compare = [&](const QString &what, const QObject *ours, const QObject *theirs) {
            for (const QString &d : Differences(ours, theirs))
                differences << what + QStringLiteral(" ") + d;
        };
        compare(QStringLiteral("window"), karvel->w, twin.get());
        const QList<QWidget *> ours = Controls(karvel->w);
        for (QWidget *c : ours)
            if (QWidget *t = twin->findChild<QWidget *>(c->objectName()))
                compare(c->objectName(), c, t);
        for (const QString &d : std::as_const(differences))
            qInfo("%s", qPrintable(d));
        QVERIFY2(differences.isEmpty(), "the twin differs from the window; see above");
    }

    // What the properties miss, the picture shows: each window grabbed while it is the active
    // one, with its first box's cursor steady.
    void samePicture() {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        const auto shot = [](QWidget *window) {
            window->activateWindow();
            return QTest::qWaitForWindowActive(window) ? window->grab().toImage() : QImage();
        };
        const QImage ours = shot(karvel->w);
        const QImage theirs = shot(twin.get());
        QVERIFY(!ours.isNull());
        QCOMPARE(theirs, ours);
    }

private:
    std::unique_ptr<Window> karvel;
    std::unique_ptr<QMainWindow> twin;
};

KARVEL_TEST_MAIN(TstTwin)
#include "tst_twin.moc"
