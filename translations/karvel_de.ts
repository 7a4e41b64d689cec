<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HintText</name>
    <message>
        <source>the ones of the first row</source>
        <translation>die Einer der oberen Zeile</translation>
    </message>
    <message>
        <source>the tens of the first row</source>
        <translation>die Zehner der oberen Zeile</translation>
    </message>
    <message>
        <source>the hundreds of the first row</source>
        <translation>die Hunderter der oberen Zeile</translation>
    </message>
    <message>
        <source>the tens of the second row</source>
        <translation>die Zehner der unteren Zeile</translation>
    </message>
    <message>
        <source>the hundreds of the second row</source>
        <translation>die Hunderter der unteren Zeile</translation>
    </message>
    <message>
        <source>the thousands of the second row</source>
        <translation>die Tausender der unteren Zeile</translation>
    </message>
    <message>
        <source>the ones of the answer</source>
        <translation>die Einer des Ergebnisses</translation>
    </message>
    <message>
        <source>the tens of the answer</source>
        <translation>die Zehner des Ergebnisses</translation>
    </message>
    <message>
        <source>the hundreds of the answer</source>
        <translation>die Hunderter des Ergebnisses</translation>
    </message>
    <message>
        <source>the thousands of the answer</source>
        <translation>die Tausender des Ergebnisses</translation>
    </message>
    <message>
        <source>%1 × %2, plus the %3 you carried</source>
        <translation>%1 · %2, plus die gemerkte %3</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried</source>
        <translation>%1 + %2, plus die gemerkte %3</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, plus die gemerkte %2</translation>
    </message>
    <message>
        <source>only the first row has a digit there</source>
        <translation>nur die obere Zeile hat dort eine Ziffer</translation>
    </message>
    <message>
        <source>only the second row has a digit there</source>
        <translation>nur die untere Zeile hat dort eine Ziffer</translation>
    </message>
    <message>
        <source>Next: %1: %2.</source>
        <extracomment>Names the next box and what is worked out there, e.g. &quot;Next: the ones of the first row: 4 × 7.&quot; %1 is a place such as &quot;the ones of the first row&quot;, %2 the work.</extracomment>
        <translation>Als Nächstes: %1: %2.</translation>
    </message>
    <message>
        <source>Work out %1 × %2, then add the %3 you carried.</source>
        <translation>Rechne %1 · %2 und zähle dann die gemerkte %3 dazu.</translation>
    </message>
    <message>
        <source>Work out %1 × %2.</source>
        <translation>Rechne %1 · %2.</translation>
    </message>
    <message>
        <source>Work out %1 + %2, then add the %3 you carried.</source>
        <translation>Rechne %1 + %2 und zähle dann die gemerkte %3 dazu.</translation>
    </message>
    <message>
        <source>Work out %1 + %2.</source>
        <translation>Rechne %1 + %2.</translation>
    </message>
    <message>
        <source>Add the %1 you carried to the %2.</source>
        <translation>Zähle die gemerkte %1 zur %2 dazu.</translation>
    </message>
    <message>
        <source>Only the first row reaches the ones column: the second row starts under the tens.</source>
        <translation>Nur die obere Zeile reicht bis zu den Einern – die untere beginnt erst unter den Zehnern.</translation>
    </message>
    <message>
        <source>Only the second row reaches the thousands column: the first row ends at the hundreds.</source>
        <translation>Nur die untere Zeile reicht bis zu den Tausendern – die obere endet bei den Hundertern.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 · %2 = %3, plus die gemerkte %4 = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 · %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2, plus the %3 you carried = %4</source>
        <translation>Rechne die Spalte zusammen: %1 + %2, plus die gemerkte %3 = %4</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2 = %3</source>
        <translation>Rechne die Spalte zusammen: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1, plus the %2 you carried = %3</source>
        <translation>Rechne die Spalte zusammen: %1, plus die gemerkte %2 = %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Write %1.</source>
        <translation>In dieser Spalte gibt es nichts zu addieren. Schreib die %1 hin.</translation>
    </message>
    <message>
        <source>%1. Write %2 and carry %3.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;.</extracomment>
        <translation>%1. Schreib %2 hin und merk dir %3.</translation>
    </message>
    <message>
        <source>%1. Write %2.</source>
        <translation>%1. Schreib die %2 hin.</translation>
    </message>
    <message>
        <source>%1 × %2 + %3</source>
        <translation>%1 · %2 + %3</translation>
    </message>
    <message>
        <source>%1 + %2 + %3</source>
        <translation>%1 + %2 + %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Click the box and type %1. It replaces yours.</source>
        <translation>Hier gibt es nichts zu addieren. Klicke auf das Kästchen und tippe die %1 – sie ersetzt deine.</translation>
    </message>
    <message>
        <source>%1 = %2. Carry %3. Click the box and type %4. It replaces yours.</source>
        <extracomment>%1 is a sum such as &quot;3 × 7 + 6&quot;, %2 its result; %4 is the digit to type.</extracomment>
        <translation>%1 = %2. Merke dir die %3. Klicke auf das Kästchen und tippe die %4 – sie ersetzt deine.</translation>
    </message>
    <message>
        <source>%1 = %2. Click the box and type %3. It replaces yours.</source>
        <translation>%1 = %2. Klicke auf das Kästchen und tippe die %3 – sie ersetzt deine.</translation>
    </message>
    <message>
        <source>You wrote %1. That is multiplying by %2, but this row is multiplied by %3.</source>
        <translation>Du hast %1 geschrieben. Das wäre mal %2 gerechnet, aber in dieser Zeile rechnest du mal %3.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row starts one column further left, so its %2 is not in this column.</source>
        <translation>Du hast %1 geschrieben. Die untere Zeile beginnt eine Spalte weiter links, ihre %2 gehört nicht hierher.</translation>
    </message>
    <message>
        <source>You wrote %1. The %2 in this sum belongs to the next column.</source>
        <translation>Du hast %1 geschrieben. Die %2 in dieser Summe gehört in die Spalte daneben.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it too.</source>
        <translation>Du hast %1 geschrieben. Das ist nur die %2 der oberen Zeile. Zähle die %3 darunter auch dazu.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it too.</source>
        <translation>Du hast %1 geschrieben. Das ist nur die %2 der unteren Zeile. Zähle die %3 darüber auch dazu.</translation>
    </message>
    <message>
        <source>You wrote %1. Check %2 × %3 again.</source>
        <translation>Du hast %1 geschrieben. Rechne %2 · %3 noch einmal nach.</translation>
    </message>
    <message>
        <source>You wrote %1. A box takes one digit only.</source>
        <translation>Du hast %1 geschrieben. In ein Kästchen kommt nur eine Ziffer.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the whole result: the box takes its ones, and the tens are carried.</source>
        <translation>Du hast %1 geschrieben, das ganze Ergebnis. Schreib nur die Einer hin, die Zehner merkst du dir.</translation>
    </message>
    <message>
        <source>You wrote %1. Look again: %2.</source>
        <extracomment>%2 is the work, e.g. &quot;4 × 7, plus the 2 you carried&quot;.</extracomment>
        <translation>Du hast %1 geschrieben. Schau noch einmal: %2.</translation>
    </message>
    <message>
        <source>This problem is done. Click &apos;%1&apos; for a new one.</source>
        <translation>Diese Aufgabe ist fertig. Klicke auf „%1“ für eine neue.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint, or F2 to see how it is done.</source>
        <translation>Nicht weiter? Mit F1 bekommst du einen Tipp, mit F2 siehst du, wie es geht.</translation>
    </message>
    <message>
        <source>the thousands of the first row</source>
        <translation>die Tausender der oberen Zeile</translation>
    </message>
    <message>
        <source>the ones of the second row</source>
        <translation>die Einer der unteren Zeile</translation>
    </message>
    <message>
        <source>Only the first row reaches the thousands column: the second row is shifted one place to the right.</source>
        <translation>Nur die obere Zeile reicht bis zu den Tausendern – die untere rückt eine Stelle nach rechts.</translation>
    </message>
    <message>
        <source>Only the second row reaches the ones column: it is shifted one place to the right.</source>
        <translation>Nur die untere Zeile reicht bis zu den Einern – sie rückt eine Stelle nach rechts.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so this row starts under the tens.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, e.g. &quot;The 3 of 38 stands for 30, so this row starts under the tens.&quot; %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>Die %1 von %2 sind %3, also ab den Zehnern.</translation>
    </message>
    <message>
        <source>You wrote %1. You left out the %2 you carried.</source>
        <translation>Du hast %1 geschrieben. Du hast die gemerkte %2 vergessen.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the carry. The box takes the ones digit of your working.</source>
        <extracomment>&quot;your working&quot; is the step&apos;s whole result, e.g. 24 of 3 × 8; it must not be named like the answer row.</extracomment>
        <translation>Du hast %1 geschrieben. Das ist der Übertrag. Ins Kästchen kommt die Einerziffer deiner Rechnung.</translation>
    </message>
    <message>
        <source>You wrote %1. It looks as if you added the %2 before multiplying. Work out %3 × %4 first, then add the %2.</source>
        <extracomment>Adding the carry %2 first gives the same as multiplying it too; either may be said.</extracomment>
        <translation>Du hast %1 geschrieben. Du hast die gemerkte %2 mit malgenommen. Rechne erst %3 · %4, dann plus %2.</translation>
    </message>
    <message>
        <source>You wrote %1. That %2 stands in the next column.</source>
        <translation>Du hast %1 geschrieben. Diese %2 steht in der Spalte daneben.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the first row&apos;s %2 plus the %3 you carried. Add the %4 under it too.</source>
        <translation>Du hast %1 geschrieben, die %2 der oberen Zeile plus die gemerkte %3. Zähle die %4 darunter dazu.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it and the %4 you carried too.</source>
        <translation>Du hast %1 geschrieben, nur die %2 der oberen Zeile. Zähle die %3 darunter und die gemerkte %4 dazu.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the second row&apos;s %2 plus the %3 you carried. Add the %4 above it too.</source>
        <translation>Du hast %1 geschrieben, die %2 der unteren Zeile plus die gemerkte %3. Zähle die %4 darüber dazu.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it and the %4 you carried too.</source>
        <translation>Du hast %1 geschrieben, nur die %2 der unteren Zeile. Zähle die %3 darüber und die gemerkte %4 dazu.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row is shifted one place to the right, so its %2 is not in this column.</source>
        <translation>Du hast %1 geschrieben. Die untere Zeile rückt eine Stelle nach rechts, ihre %2 gehört nicht hierher.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a 0 holds the ones place.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, on a worksheet that writes a 0 in that row&apos;s ones, e.g. &quot;The 3 of 38 stands for 30, so a 0 holds the ones place.&quot; It says why the 0 is there, in the words said as it is written. %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>Die %1 von %2 sind %3, also steht bei den Einern eine 0.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a dot keeps the ones place.</source>
        <extracomment>As above, on a worksheet that marks that row&apos;s empty ones place with a dot.</extracomment>
        <translation>Die %1 von %2 sind %3, also hält ein Punkt die Einer frei.</translation>
    </message>
</context>
<context>
    <name>Menu entry</name>
    <message>
        <source>Karvel</source>
        <extracomment>The program&apos;s name in the menu; keep it unless your language writes it differently.</extracomment>
        <translation>Karvel</translation>
    </message>
    <message>
        <source>Long Multiplication Drill</source>
        <translation>Übung zum schriftlichen Multiplizieren</translation>
    </message>
    <message>
        <source>Practise written long multiplication step by step, box by box</source>
        <translation>Schriftliches Multiplizieren Schritt für Schritt üben, Kästchen für Kästchen</translation>
    </message>
    <message>
        <source>multiplication;arithmetic;maths;math;school;times;</source>
        <translation>Multiplikation;multiplizieren;Malnehmen;schriftlich;Rechnen;Mathematik;Mathe;Schule;</translation>
    </message>
    <message>
        <source>Practise written long multiplication</source>
        <translation>Schriftliches Multiplizieren üben</translation>
    </message>
    <message>
        <source>Karvel is a drill for written long multiplication: a three-digit number times a two-digit number, laid out as digit boxes the way it is taught on paper, with the two partial products and the answer beneath a rule.</source>
        <translation>Karvel ist eine Übung zum schriftlichen Multiplizieren: eine dreistellige Zahl mal eine zweistellige Zahl, in Ziffernkästchen Zeile für Zeile untereinander geschrieben, wie auf Papier, mit den beiden Zwischenergebnissen und dem Ergebnis unter einem Strich.</translation>
    </message>
    <message>
        <source>The learner clicks the box that ought to be done next, then types its digit. Right choices and right digits raise the score, wrong ones lower it, and two message lines say what happened and what to do next, until the problem is completed and a new one can be drawn.</source>
        <translation>Das Kind klickt auf das Kästchen, das als Nächstes dran ist, und tippt dann seine Ziffer. Richtige Kästchen und richtige Ziffern bringen Punkte, falsche kosten welche, und zwei Meldungszeilen sagen, was passiert ist und was als Nächstes zu tun ist, bis die Aufgabe gelöst ist und eine neue kommen kann.</translation>
    </message>
    <message>
        <source>A new problem, waiting for the first box to be chosen</source>
        <translation>Eine neue Aufgabe, das erste Kästchen ist noch nicht gewählt</translation>
    </message>
    <message>
        <source>Stuck? F1 gives a hint: which box comes next and what is worked out in it, what a wrong digit looks like and how to put it right, and at last the working itself. Asking costs nothing, but a move the hint gave away earns no points.</source>
        <translation>Nicht weiter? F1 gibt einen Tipp: welches Kästchen als Nächstes dran ist und was dort gerechnet wird, wie eine falsche Ziffer zustande kam und wie man sie verbessert, und zuletzt die ganze Rechnung. Fragen kostet nichts, aber was der Tipp verraten hat, bringt keine Punkte.</translation>
    </message>
    <message>
        <source>Never seen the method? F2 shows it: each press works the next step in its box, in a colour of its own, and says the working, without touching the score. After a problem shown to its end the next ones come part-done: first both rows are given and the learner adds them up, then only the first row, then whole problems again.</source>
        <translation>Das Verfahren noch nie gesehen? F2 zeigt es: Jeder Druck rechnet den nächsten Schritt in seinem Kästchen vor, in einer eigenen Farbe, und sagt die Rechnung dazu, ohne den Punktestand zu ändern. Nach einer bis zum Ende vorgerechneten Aufgabe kommen die nächsten halb fertig: zuerst mit beiden Zwischenergebnissen, die das Kind nur noch zusammenzählt, dann nur mit dem ersten, dann wieder ganze Aufgaben.</translation>
    </message>
    <message>
        <source>The worksheet follows the learner&apos;s school, by the language Karvel shows: in German the two numbers stand on one line and the row of the multiplier&apos;s tens is worked first, ending under them; French, Italian and Dutch worksheets write a 0 in the place the shifted row leaves empty, Spanish ones a dot. The option --worksheet picks a school&apos;s worksheet whatever the language.</source>
        <translation>Das Rechenblatt folgt der Schule des Kindes, nach der Sprache, die Karvel zeigt: Auf Deutsch stehen die beiden Zahlen in einer Zeile, und zuerst wird mit den Zehnern des zweiten Faktors gerechnet, das Ergebnis endet unter ihnen; auf französischen, italienischen und niederländischen Blättern steht eine 0 an der Stelle, die die eingerückte Zeile frei lässt, auf spanischen ein Punkt. Mit der Option --worksheet wählt man das Blatt einer Schule, egal in welcher Sprache.</translation>
    </message>
    <message>
        <source>The German worksheet: the numbers on one line, the upper row under the tens</source>
        <translation>Das deutsche Rechenblatt: die Zahlen in einer Zeile, die obere Zeile unter den Zehnern</translation>
    </message>
</context>
<context>
    <name>ShowText</name>
    <message>
        <source>Nothing to add in this column, so %1 goes in the box.</source>
        <extracomment>A column of the sum with one digit in it and no carry; %1 is that digit.</extracomment>
        <translation>In dieser Spalte gibt es nichts zu addieren, also schreibe ich %1.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box, %3 is carried.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;; %2 is the digit the program writes in the box, %3 the carry it passes on to the next column.</extracomment>
        <translation>%1. Ich schreibe %2 und merke mir %3.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box.</source>
        <translation>%1. Ich schreibe %2.</translation>
    </message>
    <message>
        <source>Watch how I do it.</source>
        <extracomment>The feedback line while the program works steps of the problem itself.</extracomment>
        <translation>Schau zu, wie ich es mache.</translation>
    </message>
    <message>
        <source>Press F2 again, or click the next box yourself.</source>
        <extracomment>The instruction line while the program works steps of the problem itself.</extracomment>
        <translation>Drück F2 oder klick selbst das nächste Kästchen an.</translation>
    </message>
    <message>
        <source>That is how it is done.</source>
        <extracomment>The feedback line once the program has worked the last step.</extracomment>
        <translation>So geht das.</translation>
    </message>
    <message>
        <source>Click &apos;%1&apos; and try one yourself.</source>
        <extracomment>The instruction line once the program has worked the last step. %1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Klicke auf „%1“ und versuch selbst eine.</translation>
    </message>
    <message>
        <source>That is how it is done. Click &apos;%1&apos; and try one yourself: part of it is done for you.</source>
        <extracomment>%1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>So geht das! Klicke auf „%1“ und versuch selbst eine: Ein Teil ist schon fertig.</translation>
    </message>
    <message>
        <source>The two rows are done for you. Add them up, from the ones.</source>
        <translation>Beide Zeilen sind fertig. Zähle sie zusammen, von den Einern an.</translation>
    </message>
    <message>
        <source>The first row is done for you. Work the second row, then add them up.</source>
        <translation>Die obere Zeile ist fertig. Rechne die untere, dann zähle beide zusammen.</translation>
    </message>
    <message>
        <source>This box is already done for you.</source>
        <translation>Dieses Kästchen ist schon für dich ausgefüllt.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 · %2 = %3, plus die gemerkte %4 = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 · %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried = %4</source>
        <translation>%1 + %2, plus die gemerkte %3 = %4</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried = %3</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, plus die gemerkte %2 = %3</translation>
    </message>
</context>
<context>
    <name>SlipText</name>
    <message>
        <source>One digit in this problem is a slip.</source>
        <translation>Eine Ziffer in dieser Aufgabe ist falsch.</translation>
    </message>
    <message>
        <source>Click the digit where it happened.</source>
        <translation>Klicke die falsche Ziffer an.</translation>
    </message>
    <message>
        <source>The slip is in the first row.</source>
        <translation>Der Fehler steckt im oberen Zwischenergebnis.</translation>
    </message>
    <message>
        <source>The slip is in the second row.</source>
        <translation>Der Fehler steckt im unteren Zwischenergebnis.</translation>
    </message>
    <message>
        <source>The slip is in the answer.</source>
        <translation>Der Fehler steckt im Ergebnis.</translation>
    </message>
    <message>
        <source>The slip is in %1.</source>
        <extracomment>%1 is a place such as &quot;the tens of the first row&quot;.</extracomment>
        <translation>Der Fehler steckt hier: %1.</translation>
    </message>
    <message>
        <source>That digit is wrong, but only because of an earlier slip. Look before it.</source>
        <translation>Diese Ziffer ist falsch, aber nur wegen eines Fehlers davor. Schau weiter vorne nach.</translation>
    </message>
    <message>
        <source>The slip was here. %1</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1 is carried.&quot;</extracomment>
        <translation>Hier war’s. %1</translation>
    </message>
    <message>
        <source>This box holds %1.</source>
        <extracomment>Said as an answer box gets the focus; %1 is the digit in it.</extracomment>
        <translation>In diesem Kästchen steht %1.</translation>
    </message>
    <message>
        <source>That was the carry left out: %1.</source>
        <extracomment>Each naming says what the slip was, a classmate&apos;s and not the learner&apos;s, in a sentence of its own; %1 is the step worked out, e.g. &quot;4 × 2 + 1 = 9&quot;.</extracomment>
        <translation>Hier wurde der Übertrag vergessen: %1.</translation>
    </message>
    <message>
        <source>That was the carry written instead of the digit: %1.</source>
        <translation>Hier steht der Übertrag statt der Ziffer: %1.</translation>
    </message>
    <message>
        <source>That was the carry added before multiplying: %1.</source>
        <translation>Hier wurde der Übertrag vor dem Malnehmen dazugezählt: %1.</translation>
    </message>
    <message>
        <source>That was the other row&apos;s multiplier digit: %1.</source>
        <translation>Hier wurde mit der Ziffer der anderen Zeile malgenommen: %1.</translation>
    </message>
    <message>
        <source>That was a slip in the times table: %1.</source>
        <translation>Das war ein Fehler im Einmaleins: %1.</translation>
    </message>
    <message>
        <source>That was a row left out of the sum: %1.</source>
        <translation>Hier wurde eine Zeile beim Addieren vergessen: %1.</translation>
    </message>
    <message>
        <source>That was a slip.</source>
        <translation>Das war ein Fehler.</translation>
    </message>
    <message>
        <source>That was a slip: %1.</source>
        <translation>Das war ein Fehler: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left. This column holds only the %1.</source>
        <extracomment>%1 is the one digit that stands in the column.</extracomment>
        <translation>Hier kam eine Ziffer aus der Spalte links daneben. In dieser Spalte steht nur die %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right. This column holds only the %1.</source>
        <translation>Hier kam eine Ziffer aus der Spalte rechts daneben. In dieser Spalte steht nur die %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left: %1.</source>
        <extracomment>The left and the right as the learner sees the worksheet; %1 is the step worked out.</extracomment>
        <translation>Hier kam eine Ziffer aus der Spalte links daneben: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right: %1.</source>
        <translation>Hier kam eine Ziffer aus der Spalte rechts daneben: %1.</translation>
    </message>
</context>
<context>
    <name>TKarvelf1</name>
    <message>
        <source>feedback on your last move</source>
        <translation>Rückmeldung zu deinem letzten Schritt</translation>
    </message>
    <message>
        <source>what to do next</source>
        <translation>was du als Nächstes tun sollst</translation>
    </message>
    <message>
        <source>your score</source>
        <translation>deine Punkte</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>Malzeichen</translation>
    </message>
    <message>
        <source>copyright notice</source>
        <translation>Urheberrechtshinweis</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>Strich unter dem zweiten Faktor</translation>
    </message>
    <message>
        <source>rule under the second row</source>
        <translation>Strich unter der unteren Zeile</translation>
    </message>
    <message>
        <source>multiplicand, hundreds digit</source>
        <translation>erster Faktor, Hunderter</translation>
    </message>
    <message>
        <source>a digit of the problem</source>
        <translation>eine Ziffer der Aufgabe</translation>
    </message>
    <message>
        <source>multiplicand, tens digit</source>
        <translation>erster Faktor, Zehner</translation>
    </message>
    <message>
        <source>multiplicand, units digit</source>
        <translation>erster Faktor, Einer</translation>
    </message>
    <message>
        <source>multiplier, tens digit</source>
        <translation>zweiter Faktor, Zehner</translation>
    </message>
    <message>
        <source>multiplier, units digit</source>
        <translation>zweiter Faktor, Einer</translation>
    </message>
    <message>
        <source>first row, hundreds digit</source>
        <translation>obere Zeile, Hunderter</translation>
    </message>
    <message>
        <source>first row, tens digit</source>
        <translation>obere Zeile, Zehner</translation>
    </message>
    <message>
        <source>first row, units digit</source>
        <translation>obere Zeile, Einer</translation>
    </message>
    <message>
        <source>second row, thousands digit</source>
        <translation>untere Zeile, Tausender</translation>
    </message>
    <message>
        <source>second row, hundreds digit</source>
        <translation>untere Zeile, Hunderter</translation>
    </message>
    <message>
        <source>second row, tens digit</source>
        <translation>untere Zeile, Zehner</translation>
    </message>
    <message>
        <source>answer, thousands digit</source>
        <translation>Ergebnis, Tausender</translation>
    </message>
    <message>
        <source>answer, hundreds digit</source>
        <translation>Ergebnis, Hunderter</translation>
    </message>
    <message>
        <source>answer, tens digit</source>
        <translation>Ergebnis, Zehner</translation>
    </message>
    <message>
        <source>answer, units digit</source>
        <translation>Ergebnis, Einer</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! 
(Please tell me if you find bugs!)

Written by the Karvel authors, November 2012 and December 2026.

Other freeware, shareware is available at...

https://karvel.example.org/

The authors&apos; contact details are to be found at that address.</source>
        <translation>Dieses Programm ist noch nicht ganz fertig ... aber es funktioniert!!
(Bitte sag uns Bescheid, wenn du Fehler findest!)

Geschrieben von den Karvel-Autoren, November 2012 und Dezember 2026.

Weitere kostenlose Programme gibt es hier ...

https://karvel.example.org/

Dort steht auch, wie du die Autoren erreichst.</translation>
    </message>
    <message>
        <source>About Karvel</source>
        <translation>Über Karvel</translation>
    </message>
    <message>
        <source>information about Karvel; its button, or About Karvel again, closes it</source>
        <translation>Informationen über Karvel; der Knopf oder noch einmal „Über Karvel“ schließt sie</translation>
    </message>
    <message>
        <source>Close this information panel</source>
        <translation>Diese Infos schließen</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Karvel: long multiplication practice, version %1</source>
        <extracomment>%1 is the version, a date; it ends the title.</extracomment>
        <translation>Karvel: schriftlich multiplizieren, Version %1</translation>
    </message>
    <message>
        <source>More drills and their source: karvel.example.org</source>
        <translation>Mehr Übungen mit Quelltext: karvel.example.org</translation>
    </message>
    <message>
        <source>Karvel, Version: %1</source>
        <translation>Karvel, Version: %1</translation>
    </message>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Willkommen beim schriftlichen Multiplizieren!</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Klicke auf das Kästchen, das zuerst dran ist.</translation>
    </message>
    <message>
        <source>Copyright (c) 2012-2026 the Karvel authors</source>
        <translation>Copyright (c) 2012-2026 die Karvel-Autoren</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Einen Moment bitte ...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Ich finde gerade keine passende Aufgabe für dich. Bitte drücke „OK“, dann suche ich weiter. Entschuldige, das ist eine Schwäche des Programms ... wir arbeiten daran! (Vielleicht musst du das ein paar Mal machen.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Jetzt probier diese Aufgabe ...</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>%1 is the score, a whole number that can grow past 1000.</extracomment>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Leider nein ... versuch es noch mal</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Ja, das ist das richtige Kästchen!</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Jetzt tippe die richtige Ziffer in das Kästchen.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Leider falsch ...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Die Ziffer stimmt, prima!</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Klicke auf das Kästchen, das jetzt dran ist.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Aufgabe gelöst! Gut gemacht!</translation>
    </message>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The ten blanks indent the hint; %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot;.</extracomment>
        <translation>          (Wähle „%1“ oder „%2“)</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit number it is multiplied by.</extracomment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>a hint for the step you are on</source>
        <translation>ein Tipp zum Schritt, an dem du gerade bist</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig es mir</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place holds a 0</source>
        <translation>diese Zeile ist um eine Stelle nach links gerückt: an ihrer Einerstelle steht eine 0</translation>
    </message>
    <message>
        <source>times</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;×&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>is</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;=&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>ist</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;+&quot; in a sum such as &quot;9 + 1&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>Press F1 for a hint, F2 to see how it is done, F3 to find a slip</source>
        <translation>Mit F1 bekommst du einen Tipp, mit F2 siehst du, wie es geht, mit F3 suchst du einen Fehler</translation>
    </message>
    <message>
        <source>click this box when it is the one to work next, then type its digit; F1 gives a hint, F2 shows how it is done, F3 brings a problem with one slip to find</source>
        <translation>klicke dieses Kästchen an, wenn es als Nächstes dran ist, und tippe dann seine Ziffer; F1 gibt einen Tipp, F2 zeigt, wie es geht, F3 bringt eine Aufgabe mit einem Fehler zum Finden</translation>
    </message>
    <message>
        <source>Find the slip</source>
        <translation>Fehler finden</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place is marked with a dot</source>
        <translation>diese Zeile ist um eine Stelle nach links gerückt: ihre Einerstelle ist mit einem Punkt markiert</translation>
    </message>
    <message>
        <source>rule under the problem</source>
        <translation>Strich unter der Aufgabe</translation>
    </message>
    <message>
        <source>first row, thousands digit</source>
        <translation>obere Zeile, Tausender</translation>
    </message>
    <message>
        <source>second row, units digit</source>
        <translation>untere Zeile, Einer</translation>
    </message>
</context>
</TS>
