#include "testmain.h"
class Tsttoolkit : public QObject { Q_OBJECT private slots: void none() { QVERIFY(true); } };
KARVEL_TEST_MAIN(Tsttoolkit)
#include "tst_toolkit.moc"
