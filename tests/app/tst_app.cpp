#include "testmain.h"
class Tstapp : public QObject {
    Q_OBJECT private slots : void none() { QVERIFY(true); }
};
KARVEL_TEST_MAIN(Tstapp)
#include "tst_app.moc"
