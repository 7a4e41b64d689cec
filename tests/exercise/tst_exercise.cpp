#include "testmain.h"
class Tstexercise : public QObject {
    Q_OBJECT private slots : void none() { QVERIFY(true); }
};
KARVEL_TEST_MAIN(Tstexercise)
#include "tst_exercise.moc"
