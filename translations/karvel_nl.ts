<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>HintText</name>
    <message>
        <source>the ones of the first row</source>
        <translation>de eenheden van de eerste rij</translation>
    </message>
    <message>
        <source>the tens of the first row</source>
        <translation>de tientallen van de eerste rij</translation>
    </message>
    <message>
        <source>the hundreds of the first row</source>
        <translation>de honderdtallen van de eerste rij</translation>
    </message>
    <message>
        <source>the tens of the second row</source>
        <translation>de tientallen van de tweede rij</translation>
    </message>
    <message>
        <source>the hundreds of the second row</source>
        <translation>de honderdtallen van de tweede rij</translation>
    </message>
    <message>
        <source>the thousands of the second row</source>
        <translation>de duizendtallen van de tweede rij</translation>
    </message>
    <message>
        <source>the ones of the answer</source>
        <translation>de eenheden van de uitkomst</translation>
    </message>
    <message>
        <source>the tens of the answer</source>
        <translation>de tientallen van de uitkomst</translation>
    </message>
    <message>
        <source>the hundreds of the answer</source>
        <translation>de honderdtallen van de uitkomst</translation>
    </message>
    <message>
        <source>the thousands of the answer</source>
        <translation>de duizendtallen van de uitkomst</translation>
    </message>
    <message>
        <source>%1 × %2, plus the %3 you carried</source>
        <translation>%1 × %2, plus de onthouden %3</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried</source>
        <translation>%1 + %2, plus de onthouden %3</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, plus de onthouden %2</translation>
    </message>
    <message>
        <source>only the first row has a digit there</source>
        <translation>alleen de eerste rij heeft daar een cijfer</translation>
    </message>
    <message>
        <source>only the second row has a digit there</source>
        <translation>alleen de tweede rij heeft daar een cijfer</translation>
    </message>
    <message>
        <source>Next: %1: %2.</source>
        <extracomment>Names the next box and what is worked out there, e.g. &quot;Next: the ones of the first row: 4 × 7.&quot; %1 is a place such as &quot;the ones of the first row&quot;, %2 the work.</extracomment>
        <translation>Nu: %1: %2.</translation>
    </message>
    <message>
        <source>Work out %1 × %2, then add the %3 you carried.</source>
        <translation>Reken %1 × %2 uit en tel er dan de onthouden %3 bij op.</translation>
    </message>
    <message>
        <source>Work out %1 × %2.</source>
        <translation>Reken %1 × %2 uit.</translation>
    </message>
    <message>
        <source>Work out %1 + %2, then add the %3 you carried.</source>
        <translation>Reken %1 + %2 uit en tel er dan de onthouden %3 bij op.</translation>
    </message>
    <message>
        <source>Work out %1 + %2.</source>
        <translation>Reken %1 + %2 uit.</translation>
    </message>
    <message>
        <source>Add the %1 you carried to the %2.</source>
        <translation>Tel de onthouden %1 op bij de %2.</translation>
    </message>
    <message>
        <source>Only the first row reaches the ones column: the second row starts under the tens.</source>
        <translation>Alleen de eerste rij komt tot in de eenheden: de tweede begint onder de tientallen.</translation>
    </message>
    <message>
        <source>Only the second row reaches the thousands column: the first row ends at the hundreds.</source>
        <translation>Alleen de tweede rij komt tot in de duizendtallen: de eerste stopt bij de honderdtallen.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, plus de onthouden %4 = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2, plus the %3 you carried = %4</source>
        <translation>Tel de kolom op: %1 + %2, plus de onthouden %3 = %4</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2 = %3</source>
        <translation>Tel de kolom op: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1, plus the %2 you carried = %3</source>
        <translation>Tel de kolom op: %1, plus de onthouden %2 = %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Write %1.</source>
        <translation>In deze kolom valt niets op te tellen. Schrijf %1 op.</translation>
    </message>
    <message>
        <source>%1. Write %2 and carry %3.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;.</extracomment>
        <translation>%1. Schrijf %2 op en onthoud %3.</translation>
    </message>
    <message>
        <source>%1. Write %2.</source>
        <translation>%1. Schrijf %2 op.</translation>
    </message>
    <message>
        <source>%1 × %2 + %3</source>
        <translation>%1 × %2 + %3</translation>
    </message>
    <message>
        <source>%1 + %2 + %3</source>
        <translation>%1 + %2 + %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Click the box and type %1. It replaces yours.</source>
        <translation>In deze kolom valt niets op te tellen. Klik op het vakje en typ %1 in plaats van jouw cijfer.</translation>
    </message>
    <message>
        <source>%1 = %2. Carry %3. Click the box and type %4. It replaces yours.</source>
        <extracomment>%1 is a sum such as &quot;3 × 7 + 6&quot;, %2 its result; %4 is the digit to type.</extracomment>
        <translation>%1 = %2. Onthoud %3. Klik op het vakje en typ %4 in plaats van jouw cijfer.</translation>
    </message>
    <message>
        <source>%1 = %2. Click the box and type %3. It replaces yours.</source>
        <translation>%1 = %2. Klik op het vakje en typ %3 in plaats van jouw cijfer.</translation>
    </message>
    <message>
        <source>You wrote %1. That is multiplying by %2, but this row is multiplied by %3.</source>
        <translation>Je hebt %1 opgeschreven. Dat is keer %2, maar in deze rij reken je keer %3.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row starts one column further left, so its %2 is not in this column.</source>
        <translation>Je hebt %1 opgeschreven. De tweede rij begint een kolom verder links: haar %2 hoort hier niet.</translation>
    </message>
    <message>
        <source>You wrote %1. The %2 in this sum belongs to the next column.</source>
        <translation>Je hebt %1 opgeschreven. De %2 in deze som hoort bij de kolom ernaast.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it too.</source>
        <translation>Je hebt %1 opgeschreven. Dat is alleen de %2 van de eerste rij. Tel de %3 eronder er ook bij op.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it too.</source>
        <translation>Je hebt %1 opgeschreven. Dat is alleen de %2 van de tweede rij. Tel de %3 erboven er ook bij op.</translation>
    </message>
    <message>
        <source>You wrote %1. Check %2 × %3 again.</source>
        <translation>Je hebt %1 opgeschreven. Reken %2 × %3 nog eens na.</translation>
    </message>
    <message>
        <source>You wrote %1. A box takes one digit only.</source>
        <translation>Je hebt %1 opgeschreven. In een vakje past maar één cijfer.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the whole result: the box takes its ones, and the tens are carried.</source>
        <translation>Je hebt %1 opgeschreven, de hele uitkomst. In het vakje komen de eenheden, onthoud de tientallen.</translation>
    </message>
    <message>
        <source>You wrote %1. Look again: %2.</source>
        <extracomment>%2 is the work, e.g. &quot;4 × 7, plus the 2 you carried&quot;.</extracomment>
        <translation>Je hebt %1 opgeschreven. Kijk nog eens: %2.</translation>
    </message>
    <message>
        <source>This problem is done. Click &apos;%1&apos; for a new one.</source>
        <translation>Deze som is af. Klik op ‘%1’ voor een nieuwe.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint, or F2 to see how it is done.</source>
        <translation>Kom je er niet uit? Druk op F1 voor een tip, of op F2 om te zien hoe het moet.</translation>
    </message>
    <message>
        <source>the thousands of the first row</source>
        <translation>de duizendtallen van de eerste rij</translation>
    </message>
    <message>
        <source>the ones of the second row</source>
        <translation>de eenheden van de tweede rij</translation>
    </message>
    <message>
        <source>Only the first row reaches the thousands column: the second row is shifted one place to the right.</source>
        <translation>Alleen de eerste rij komt tot in de duizendtallen: de tweede schuift één plaats naar rechts.</translation>
    </message>
    <message>
        <source>Only the second row reaches the ones column: it is shifted one place to the right.</source>
        <translation>Alleen de tweede rij komt tot in de eenheden: ze schuift één plaats naar rechts.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so this row starts under the tens.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, e.g. &quot;The 3 of 38 stands for 30, so this row starts under the tens.&quot; %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>De %1 van %2 is %3, dus begint de rij onder de tientallen.</translation>
    </message>
    <message>
        <source>You wrote %1. You left out the %2 you carried.</source>
        <translation>Je hebt %1 opgeschreven. Je bent de onthouden %2 vergeten.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the carry. The box takes the ones digit of your working.</source>
        <extracomment>&quot;your working&quot; is the step&apos;s whole result, e.g. 24 of 3 × 8; it must not be named like the answer row.</extracomment>
        <translation>Je hebt %1 opgeschreven. Die onthoud je. In het vakje komen de eenheden van je berekening.</translation>
    </message>
    <message>
        <source>You wrote %1. It looks as if you added the %2 before multiplying. Work out %3 × %4 first, then add the %2.</source>
        <extracomment>Adding the carry %2 first gives the same as multiplying it too; either may be said.</extracomment>
        <translation>Je schreef %1. Je hebt de onthouden %2 ook keer %4 gedaan. Reken eerst %3 × %4 en tel er dan %2 bij op.</translation>
    </message>
    <message>
        <source>You wrote %1. That %2 stands in the next column.</source>
        <translation>Je hebt %1 opgeschreven. Die %2 staat in de kolom ernaast.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the first row&apos;s %2 plus the %3 you carried. Add the %4 under it too.</source>
        <translation>Je hebt %1 opgeschreven, de %2 van de eerste rij plus de onthouden %3. Tel de %4 eronder erbij.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it and the %4 you carried too.</source>
        <translation>Je hebt %1 opgeschreven, alleen de %2 van de eerste rij. Tel de %3 eronder en de onthouden %4 erbij.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the second row&apos;s %2 plus the %3 you carried. Add the %4 above it too.</source>
        <translation>Je hebt %1 opgeschreven, de %2 van de tweede rij plus de onthouden %3. Tel de %4 erboven erbij.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it and the %4 you carried too.</source>
        <translation>Je hebt %1 opgeschreven, alleen de %2 van de tweede rij. Tel de %3 erboven en de onthouden %4 erbij.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row is shifted one place to the right, so its %2 is not in this column.</source>
        <translation>Je hebt %1 opgeschreven. De tweede rij schuift één plaats naar rechts: haar %2 hoort hier niet.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a 0 holds the ones place.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, on a worksheet that writes a 0 in that row&apos;s ones, e.g. &quot;The 3 of 38 stands for 30, so a 0 holds the ones place.&quot; It says why the 0 is there, in the words said as it is written. %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>De %1 van %2 is %3, dus komt er een 0 bij de eenheden.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a dot keeps the ones place.</source>
        <extracomment>As above, on a worksheet that marks that row&apos;s empty ones place with a dot.</extracomment>
        <translation>De %1 van %2 is %3, dus een punt bij de eenheden.</translation>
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
        <translation>Keersommen onder elkaar oefenen</translation>
    </message>
    <message>
        <source>Practise written long multiplication step by step, box by box</source>
        <translation>Oefen keersommen onder elkaar, stap voor stap, vakje voor vakje</translation>
    </message>
    <message>
        <source>multiplication;arithmetic;maths;math;school;times;</source>
        <translation>vermenigvuldigen;cijferen;keersom;rekenen;wiskunde;school;keer;</translation>
    </message>
    <message>
        <source>Practise written long multiplication</source>
        <translation>Oefen keersommen onder elkaar</translation>
    </message>
    <message>
        <source>Karvel is a drill for written long multiplication: a three-digit number times a two-digit number, laid out as digit boxes the way it is taught on paper, with the two partial products and the answer beneath a rule.</source>
        <translation>Karvel is een oefenprogramma voor keersommen onder elkaar: een getal van drie cijfers keer een getal van twee cijfers, in vakjes onder elkaar gezet zoals op papier, met de twee tussenuitkomsten en de uitkomst onder een streep.</translation>
    </message>
    <message>
        <source>The learner clicks the box that ought to be done next, then types its digit. Right choices and right digits raise the score, wrong ones lower it, and two message lines say what happened and what to do next, until the problem is completed and a new one can be drawn.</source>
        <translation>De leerling klikt op het vakje dat nu aan de beurt is en typt dan het cijfer. Goede vakjes en goede cijfers leveren punten op, foute kosten punten, en twee berichtregels zeggen wat er gebeurd is en wat de volgende stap is, tot de som af is en er een nieuwe kan komen.</translation>
    </message>
    <message>
        <source>A new problem, waiting for the first box to be chosen</source>
        <translation>Een nieuwe som, het eerste vakje is nog niet gekozen</translation>
    </message>
    <message>
        <source>Stuck? F1 gives a hint: which box comes next and what is worked out in it, what a wrong digit looks like and how to put it right, and at last the working itself. Asking costs nothing, but a move the hint gave away earns no points.</source>
        <translation>Vast? F1 geeft een tip: welk vakje nu aan de beurt is en wat je daar uitrekent, hoe een fout cijfer ontstaat en hoe je het verbetert, en ten slotte de hele berekening. Vragen kost niets, maar wat de tip verklapt heeft, levert geen punten op.</translation>
    </message>
    <message>
        <source>Never seen the method? F2 shows it: each press works the next step in its box, in a colour of its own, and says the working, without touching the score. After a problem shown to its end the next ones come part-done: first both rows are given and the learner adds them up, then only the first row, then whole problems again.</source>
        <translation>De methode nog nooit gezien? F2 laat hem zien: elke druk rekent de volgende stap in zijn vakje voor, in een eigen kleur, en zegt de berekening erbij, zonder dat de punten veranderen. Na een som die helemaal is voorgedaan, komen de volgende half af: eerst met beide tussenuitkomsten, die de leerling alleen nog optelt, dan alleen met de eerste, daarna weer hele sommen.</translation>
    </message>
    <message>
        <source>The worksheet follows the learner&apos;s school, by the language Karvel shows: in German the two numbers stand on one line and the row of the multiplier&apos;s tens is worked first, ending under them; French, Italian and Dutch worksheets write a 0 in the place the shifted row leaves empty, Spanish ones a dot. The option --worksheet picks a school&apos;s worksheet whatever the language.</source>
        <translation>Het werkblad volgt de school van het kind, naar de taal van Karvel: in het Duits staan de twee getallen op één regel en komt eerst de rij van de tientallen van de vermenigvuldiger, die onder die tientallen eindigt; Franse, Italiaanse en Nederlandse werkbladen schrijven een 0 op de plaats die de opgeschoven rij leeg laat, Spaanse een stip. De optie --worksheet kiest het werkblad van een school, in welke taal ook.</translation>
    </message>
    <message>
        <source>The German worksheet: the numbers on one line, the upper row under the tens</source>
        <translation>Het Duitse werkblad: de getallen op één regel, de bovenste rij onder de tientallen</translation>
    </message>
</context>
<context>
    <name>ShowText</name>
    <message>
        <source>Nothing to add in this column, so %1 goes in the box.</source>
        <extracomment>A column of the sum with one digit in it and no carry; %1 is that digit.</extracomment>
        <translation>In deze kolom valt niets op te tellen, dus %1 komt in het vakje.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box, %3 is carried.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;; %2 is the digit the program writes in the box, %3 the carry it passes on to the next column.</extracomment>
        <translation>%1. %2 komt in het vakje, %3 onthoud ik.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box.</source>
        <translation>%1. %2 komt in het vakje.</translation>
    </message>
    <message>
        <source>Watch how I do it.</source>
        <extracomment>The feedback line while the program works steps of the problem itself.</extracomment>
        <translation>Kijk maar hoe ik het doe.</translation>
    </message>
    <message>
        <source>Press F2 again, or click the next box yourself.</source>
        <extracomment>The instruction line while the program works steps of the problem itself.</extracomment>
        <translation>Druk weer op F2, of klik zelf op het volgende vakje.</translation>
    </message>
    <message>
        <source>That is how it is done.</source>
        <extracomment>The feedback line once the program has worked the last step.</extracomment>
        <translation>Zo doe je dat.</translation>
    </message>
    <message>
        <source>Click &apos;%1&apos; and try one yourself.</source>
        <extracomment>The instruction line once the program has worked the last step. %1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Klik op ‘%1’ en probeer er zelf een.</translation>
    </message>
    <message>
        <source>That is how it is done. Click &apos;%1&apos; and try one yourself: part of it is done for you.</source>
        <extracomment>%1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Zo doe je het. Klik op ‘%1’ en probeer er zelf een: een deel is al voor je gedaan.</translation>
    </message>
    <message>
        <source>The two rows are done for you. Add them up, from the ones.</source>
        <translation>De twee rijen zijn al voor je gedaan. Tel ze op, te beginnen bij de eenheden.</translation>
    </message>
    <message>
        <source>The first row is done for you. Work the second row, then add them up.</source>
        <translation>De eerste rij is al voor je gedaan. Reken de tweede uit en tel ze dan op.</translation>
    </message>
    <message>
        <source>This box is already done for you.</source>
        <translation>Dit vakje is al voor je ingevuld.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, plus de onthouden %4 = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried = %4</source>
        <translation>%1 + %2, plus de onthouden %3 = %4</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried = %3</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, plus de onthouden %2 = %3</translation>
    </message>
</context>
<context>
    <name>SlipText</name>
    <message>
        <source>One digit in this problem is a slip.</source>
        <translation>Eén cijfer in deze som is fout.</translation>
    </message>
    <message>
        <source>Click the digit where it happened.</source>
        <translation>Klik op het foute cijfer.</translation>
    </message>
    <message>
        <source>The slip is in the first row.</source>
        <translation>De fout zit in de eerste tussenuitkomst.</translation>
    </message>
    <message>
        <source>The slip is in the second row.</source>
        <translation>De fout zit in de tweede tussenuitkomst.</translation>
    </message>
    <message>
        <source>The slip is in the answer.</source>
        <translation>De fout zit in de uitkomst.</translation>
    </message>
    <message>
        <source>The slip is in %1.</source>
        <extracomment>%1 is a place such as &quot;the tens of the first row&quot;.</extracomment>
        <translation>De fout zit in %1.</translation>
    </message>
    <message>
        <source>That digit is wrong, but only because of an earlier slip. Look before it.</source>
        <translation>Dit cijfer is fout, maar alleen door een eerdere fout. Kijk daarvoor.</translation>
    </message>
    <message>
        <source>The slip was here. %1</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1 is carried.&quot;</extracomment>
        <translation>Hier zat de fout. %1</translation>
    </message>
    <message>
        <source>This box holds %1.</source>
        <extracomment>Said as an answer box gets the focus; %1 is the digit in it.</extracomment>
        <translation>In dit vakje staat %1.</translation>
    </message>
    <message>
        <source>That was the carry left out: %1.</source>
        <extracomment>Each naming says what the slip was, a classmate&apos;s and not the learner&apos;s, in a sentence of its own; %1 is the step worked out, e.g. &quot;4 × 2 + 1 = 9&quot;.</extracomment>
        <translation>Hier is het onthouden getal vergeten: %1.</translation>
    </message>
    <message>
        <source>That was the carry written instead of the digit: %1.</source>
        <translation>Hier is het onthouden getal opgeschreven in plaats van het cijfer: %1.</translation>
    </message>
    <message>
        <source>That was the carry added before multiplying: %1.</source>
        <translation>Hier is het onthouden getal opgeteld vóór het vermenigvuldigen: %1.</translation>
    </message>
    <message>
        <source>That was the other row&apos;s multiplier digit: %1.</source>
        <translation>Hier is vermenigvuldigd met het cijfer van de andere rij: %1.</translation>
    </message>
    <message>
        <source>That was a slip in the times table: %1.</source>
        <translation>Dat was een fout in de tafels: %1.</translation>
    </message>
    <message>
        <source>That was a row left out of the sum: %1.</source>
        <translation>Hier is een rij vergeten bij het optellen: %1.</translation>
    </message>
    <message>
        <source>That was a slip.</source>
        <translation>Dat was een fout.</translation>
    </message>
    <message>
        <source>That was a slip: %1.</source>
        <translation>Dat was een fout: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left. This column holds only the %1.</source>
        <extracomment>%1 is the one digit that stands in the column.</extracomment>
        <translation>Hier is een cijfer uit de kolom links ernaast genomen. In deze kolom staat alleen de %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right. This column holds only the %1.</source>
        <translation>Hier is een cijfer uit de kolom rechts ernaast genomen. In deze kolom staat alleen de %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left: %1.</source>
        <extracomment>The left and the right as the learner sees the worksheet; %1 is the step worked out.</extracomment>
        <translation>Hier is een cijfer uit de kolom links ernaast genomen: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right: %1.</source>
        <translation>Hier is een cijfer uit de kolom rechts ernaast genomen: %1.</translation>
    </message>
</context>
<context>
    <name>TKarvelf1</name>
    <message>
        <source>feedback on your last move</source>
        <translation>reactie op je laatste stap</translation>
    </message>
    <message>
        <source>what to do next</source>
        <translation>wat je nu moet doen</translation>
    </message>
    <message>
        <source>your score</source>
        <translation>je punten</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>keerteken</translation>
    </message>
    <message>
        <source>copyright notice</source>
        <translation>copyrightvermelding</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>mededeling</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>streep onder het tweede getal</translation>
    </message>
    <message>
        <source>rule under the second row</source>
        <translation>streep onder de tweede rij</translation>
    </message>
    <message>
        <source>multiplicand, hundreds digit</source>
        <translation>eerste getal, honderdtallen</translation>
    </message>
    <message>
        <source>a digit of the problem</source>
        <translation>een cijfer van de som</translation>
    </message>
    <message>
        <source>multiplicand, tens digit</source>
        <translation>eerste getal, tientallen</translation>
    </message>
    <message>
        <source>multiplicand, units digit</source>
        <translation>eerste getal, eenheden</translation>
    </message>
    <message>
        <source>multiplier, tens digit</source>
        <translation>tweede getal, tientallen</translation>
    </message>
    <message>
        <source>multiplier, units digit</source>
        <translation>tweede getal, eenheden</translation>
    </message>
    <message>
        <source>first row, hundreds digit</source>
        <translation>eerste rij, honderdtallen</translation>
    </message>
    <message>
        <source>first row, tens digit</source>
        <translation>eerste rij, tientallen</translation>
    </message>
    <message>
        <source>first row, units digit</source>
        <translation>eerste rij, eenheden</translation>
    </message>
    <message>
        <source>second row, thousands digit</source>
        <translation>tweede rij, duizendtallen</translation>
    </message>
    <message>
        <source>second row, hundreds digit</source>
        <translation>tweede rij, honderdtallen</translation>
    </message>
    <message>
        <source>second row, tens digit</source>
        <translation>tweede rij, tientallen</translation>
    </message>
    <message>
        <source>answer, thousands digit</source>
        <translation>uitkomst, duizendtallen</translation>
    </message>
    <message>
        <source>answer, hundreds digit</source>
        <translation>uitkomst, honderdtallen</translation>
    </message>
    <message>
        <source>answer, tens digit</source>
        <translation>uitkomst, tientallen</translation>
    </message>
    <message>
        <source>answer, units digit</source>
        <translation>uitkomst, eenheden</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! 
(Please tell me if you find bugs!)

Written by the Karvel authors, November 2012 and December 2026.

Other freeware, shareware is available at...

https://karvel.example.org/

The authors&apos; contact details are to be found at that address.</source>
        <translation>Dit programma is nog niet helemaal af... maar het werkt wel!!
(Laat het ons weten als je fouten vindt!)

Geschreven door de makers van Karvel, november 2012 en december 2026.

Meer gratis programma&apos;s vind je op...

https://karvel.example.org/

Daar staat ook hoe je de makers kunt bereiken.</translation>
    </message>
    <message>
        <source>About Karvel</source>
        <translation>Over Karvel</translation>
    </message>
    <message>
        <source>information about Karvel; its button, or About Karvel again, closes it</source>
        <translation>informatie over Karvel; de knop, of nog eens ‘Over Karvel’, sluit dit scherm</translation>
    </message>
    <message>
        <source>Close this information panel</source>
        <translation>Deze informatie sluiten</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nieuwe som</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Karvel: long multiplication practice, version %1</source>
        <extracomment>%1 is the version, a date; it ends the title.</extracomment>
        <translation>Karvel: keersommen onder elkaar, versie %1</translation>
    </message>
    <message>
        <source>More drills and their source: karvel.example.org</source>
        <translation>Meer oefeningen met broncode: karvel.example.org</translation>
    </message>
    <message>
        <source>Karvel, Version: %1</source>
        <translation>Karvel, versie: %1</translation>
    </message>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Welkom! Hier oefen je keersommen onder elkaar.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Klik op het vakje dat als eerste aan de beurt is.</translation>
    </message>
    <message>
        <source>Copyright (c) 2012-2026 the Karvel authors</source>
        <translation>Copyright (c) 2012-2026 de makers van Karvel</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Een ogenblikje...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Het lukt even niet om een goede som voor je te vinden. Druk op ‘OK’, dan zoek ik verder. Sorry, dit is een zwak punt van het programma... we proberen het op te lossen! (Misschien moet je dit een paar keer doen.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Probeer nu deze eens...</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>%1 is the score, a whole number that can grow past 1000.</extracomment>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Nee, helaas... probeer het nog eens</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Ja, dat is het goede vakje!</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Typ nu het goede cijfer in dat vakje.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Nee, helaas...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Goed zo, dat cijfer klopt!</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Klik op het vakje dat nu aan de beurt is.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Som af! Goed gedaan!</translation>
    </message>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The ten blanks indent the hint; %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot;.</extracomment>
        <translation>          (Klik op ‘%1’ of ‘%2’)</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit number it is multiplied by.</extracomment>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>a hint for the step you are on</source>
        <translation>een tip voor de stap waar je nu bent</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Laat het zien</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place holds a 0</source>
        <translation>deze rij schuift één plaats naar links op: op de plaats van de eenheden staat een 0</translation>
    </message>
    <message>
        <source>times</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;×&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>keer</translation>
    </message>
    <message>
        <source>is</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;=&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>is</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;+&quot; in a sum such as &quot;9 + 1&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>Press F1 for a hint, F2 to see how it is done, F3 to find a slip</source>
        <translation>Druk op F1 voor een tip, op F2 om te zien hoe het moet, op F3 om een fout te zoeken</translation>
    </message>
    <message>
        <source>click this box when it is the one to work next, then type its digit; F1 gives a hint, F2 shows how it is done, F3 brings a problem with one slip to find</source>
        <translation>klik op dit vakje als het aan de beurt is, en typ dan het cijfer; F1 geeft een tip, F2 laat zien hoe het moet, F3 geeft een som met een fout om te vinden</translation>
    </message>
    <message>
        <source>Find the slip</source>
        <translation>Zoek de fout</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place is marked with a dot</source>
        <translation>deze rij schuift één plaats naar links op: de plaats van de eenheden heeft een stip</translation>
    </message>
    <message>
        <source>rule under the problem</source>
        <translation>streep onder de som</translation>
    </message>
    <message>
        <source>first row, thousands digit</source>
        <translation>eerste rij, duizendtallen</translation>
    </message>
    <message>
        <source>second row, units digit</source>
        <translation>tweede rij, eenheden</translation>
    </message>
</context>
</TS>
