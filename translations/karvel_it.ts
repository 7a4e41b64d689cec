<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>HintText</name>
    <message>
        <source>the ones of the first row</source>
        <translation>le unità della prima riga</translation>
    </message>
    <message>
        <source>the tens of the first row</source>
        <translation>le decine della prima riga</translation>
    </message>
    <message>
        <source>the hundreds of the first row</source>
        <translation>le centinaia della prima riga</translation>
    </message>
    <message>
        <source>the tens of the second row</source>
        <translation>le decine della seconda riga</translation>
    </message>
    <message>
        <source>the hundreds of the second row</source>
        <translation>le centinaia della seconda riga</translation>
    </message>
    <message>
        <source>the thousands of the second row</source>
        <translation>le migliaia della seconda riga</translation>
    </message>
    <message>
        <source>the ones of the answer</source>
        <translation>le unità del risultato</translation>
    </message>
    <message>
        <source>the tens of the answer</source>
        <translation>le decine del risultato</translation>
    </message>
    <message>
        <source>the hundreds of the answer</source>
        <translation>le centinaia del risultato</translation>
    </message>
    <message>
        <source>the thousands of the answer</source>
        <translation>le migliaia del risultato</translation>
    </message>
    <message>
        <source>%1 × %2, plus the %3 you carried</source>
        <translation>%1 × %2, più il riporto di %3</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried</source>
        <translation>%1 + %2, più il riporto di %3</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, più il riporto di %2</translation>
    </message>
    <message>
        <source>only the first row has a digit there</source>
        <translation>solo la prima riga ha una cifra lì</translation>
    </message>
    <message>
        <source>only the second row has a digit there</source>
        <translation>solo la seconda riga ha una cifra lì</translation>
    </message>
    <message>
        <source>Next: %1: %2.</source>
        <extracomment>Names the next box and what is worked out there, e.g. &quot;Next: the ones of the first row: 4 × 7.&quot; %1 is a place such as &quot;the ones of the first row&quot;, %2 the work.</extracomment>
        <translation>Adesso: %1: %2.</translation>
    </message>
    <message>
        <source>Work out %1 × %2, then add the %3 you carried.</source>
        <translation>Calcola %1 × %2, poi aggiungi il riporto di %3.</translation>
    </message>
    <message>
        <source>Work out %1 × %2.</source>
        <translation>Calcola %1 × %2.</translation>
    </message>
    <message>
        <source>Work out %1 + %2, then add the %3 you carried.</source>
        <translation>Calcola %1 + %2, poi aggiungi il riporto di %3.</translation>
    </message>
    <message>
        <source>Work out %1 + %2.</source>
        <translation>Calcola %1 + %2.</translation>
    </message>
    <message>
        <source>Add the %1 you carried to the %2.</source>
        <translation>Aggiungi il riporto di %1 alla cifra %2.</translation>
    </message>
    <message>
        <source>Only the first row reaches the ones column: the second row starts under the tens.</source>
        <translation>Solo la prima riga arriva alla colonna delle unità: la seconda comincia sotto le decine.</translation>
    </message>
    <message>
        <source>Only the second row reaches the thousands column: the first row ends at the hundreds.</source>
        <translation>Solo la seconda riga arriva alla colonna delle migliaia: la prima finisce alle centinaia.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, più il riporto di %4 = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2, plus the %3 you carried = %4</source>
        <translation>Somma la colonna: %1 + %2, più il riporto di %3 = %4</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2 = %3</source>
        <translation>Somma la colonna: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1, plus the %2 you carried = %3</source>
        <translation>Somma la colonna: %1, più il riporto di %2 = %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Write %1.</source>
        <translation>In questa colonna non c&apos;è niente da sommare. Scrivi %1.</translation>
    </message>
    <message>
        <source>%1. Write %2 and carry %3.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;.</extracomment>
        <translation>%1. Scrivi %2 e riporta %3.</translation>
    </message>
    <message>
        <source>%1. Write %2.</source>
        <translation>%1. Scrivi %2.</translation>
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
        <translation>Qui non c&apos;è niente da sommare. Clicca sulla casella e scrivi %1 al posto della tua cifra.</translation>
    </message>
    <message>
        <source>%1 = %2. Carry %3. Click the box and type %4. It replaces yours.</source>
        <extracomment>%1 is a sum such as &quot;3 × 7 + 6&quot;, %2 its result; %4 is the digit to type.</extracomment>
        <translation>%1 = %2. Riporta %3. Clicca sulla casella e scrivi %4 al posto della tua cifra.</translation>
    </message>
    <message>
        <source>%1 = %2. Click the box and type %3. It replaces yours.</source>
        <translation>%1 = %2. Clicca sulla casella e scrivi %3 al posto della tua cifra.</translation>
    </message>
    <message>
        <source>You wrote %1. That is multiplying by %2, but this row is multiplied by %3.</source>
        <translation>Hai scritto %1. Hai moltiplicato per %2, ma in questa riga si moltiplica per %3.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row starts one column further left, so its %2 is not in this column.</source>
        <translation>Hai scritto %1. La seconda riga comincia una colonna più a sinistra: la sua cifra %2 non va qui.</translation>
    </message>
    <message>
        <source>You wrote %1. The %2 in this sum belongs to the next column.</source>
        <translation>Hai scritto %1. La cifra %2 di questa somma va nella colonna accanto.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it too.</source>
        <translation>Hai scritto %1. È solo la cifra %2 della prima riga. Aggiungi anche la cifra %3 che sta sotto.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it too.</source>
        <translation>Hai scritto %1. È solo la cifra %2 della seconda riga. Aggiungi anche la cifra %3 che sta sopra.</translation>
    </message>
    <message>
        <source>You wrote %1. Check %2 × %3 again.</source>
        <translation>Hai scritto %1. Ricontrolla %2 × %3.</translation>
    </message>
    <message>
        <source>You wrote %1. A box takes one digit only.</source>
        <translation>Hai scritto %1. In una casella va una cifra sola.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the whole result: the box takes its ones, and the tens are carried.</source>
        <translation>Hai scritto %1. È il risultato intero: nella casella vanno le unità, e le decine si riportano.</translation>
    </message>
    <message>
        <source>You wrote %1. Look again: %2.</source>
        <extracomment>%2 is the work, e.g. &quot;4 × 7, plus the 2 you carried&quot;.</extracomment>
        <translation>Hai scritto %1. Guarda di nuovo: %2.</translation>
    </message>
    <message>
        <source>This problem is done. Click &apos;%1&apos; for a new one.</source>
        <translation>Questa operazione è finita. Clicca su «%1» per averne una nuova.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint, or F2 to see how it is done.</source>
        <translation>Ti sei bloccato? Premi F1 per avere un suggerimento, o F2 per vedere come si fa.</translation>
    </message>
    <message>
        <source>the thousands of the first row</source>
        <translation>le migliaia della prima riga</translation>
    </message>
    <message>
        <source>the ones of the second row</source>
        <translation>le unità della seconda riga</translation>
    </message>
    <message>
        <source>Only the first row reaches the thousands column: the second row is shifted one place to the right.</source>
        <translation>Solo la prima riga arriva alla colonna delle migliaia: la seconda si sposta di un posto a destra.</translation>
    </message>
    <message>
        <source>Only the second row reaches the ones column: it is shifted one place to the right.</source>
        <translation>Solo la seconda riga arriva alla colonna delle unità: si sposta di un posto a destra.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so this row starts under the tens.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, e.g. &quot;The 3 of 38 stands for 30, so this row starts under the tens.&quot; %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>Il %1 di %2 vale %3, quindi questa riga comincia sotto le decine.</translation>
    </message>
    <message>
        <source>You wrote %1. You left out the %2 you carried.</source>
        <translation>Hai scritto %1. Hai dimenticato il riporto di %2.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the carry. The box takes the ones digit of your working.</source>
        <extracomment>&quot;your working&quot; is the step&apos;s whole result, e.g. 24 of 3 × 8; it must not be named like the answer row.</extracomment>
        <translation>Hai scritto %1. È il riporto. Nella casella va la cifra delle unità del tuo calcolo.</translation>
    </message>
    <message>
        <source>You wrote %1. It looks as if you added the %2 before multiplying. Work out %3 × %4 first, then add the %2.</source>
        <extracomment>Adding the carry %2 first gives the same as multiplying it too; either may be said.</extracomment>
        <translation>Hai scritto %1. Hai moltiplicato anche il riporto di %2. Calcola prima %3 × %4, poi aggiungi %2.</translation>
    </message>
    <message>
        <source>You wrote %1. That %2 stands in the next column.</source>
        <translation>Hai scritto %1. Quel %2 sta nella colonna accanto.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the first row&apos;s %2 plus the %3 you carried. Add the %4 under it too.</source>
        <translation>Hai scritto %1. È la cifra %2 della prima riga più il riporto di %3. Aggiungi anche la cifra %4 che sta sotto.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it and the %4 you carried too.</source>
        <translation>Hai scritto %1, solo il %2 della prima riga. Aggiungi il %3 sotto e il riporto di %4.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the second row&apos;s %2 plus the %3 you carried. Add the %4 above it too.</source>
        <translation>Hai scritto %1. È la cifra %2 della seconda riga più il riporto di %3. Aggiungi anche la cifra %4 che sta sopra.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it and the %4 you carried too.</source>
        <translation>Hai scritto %1, solo il %2 della seconda riga. Aggiungi il %3 sopra e il riporto di %4.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row is shifted one place to the right, so its %2 is not in this column.</source>
        <translation>Hai scritto %1. La seconda riga si sposta di un posto a destra: la sua cifra %2 non va qui.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a 0 holds the ones place.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, on a worksheet that writes a 0 in that row&apos;s ones, e.g. &quot;The 3 of 38 stands for 30, so a 0 holds the ones place.&quot; It says why the 0 is there, in the words said as it is written. %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>Il %1 di %2 vale %3, perciò alle unità va lo 0 segnaposto.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a dot keeps the ones place.</source>
        <extracomment>As above, on a worksheet that marks that row&apos;s empty ones place with a dot.</extracomment>
        <translation>Il %1 di %2 vale %3, perciò alle unità va un punto segnaposto.</translation>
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
        <translation>Esercizi di moltiplicazione in colonna</translation>
    </message>
    <message>
        <source>Practise written long multiplication step by step, box by box</source>
        <translation>Esercitati con le moltiplicazioni in colonna, passo dopo passo, casella per casella</translation>
    </message>
    <message>
        <source>multiplication;arithmetic;maths;math;school;times;</source>
        <translation>moltiplicazione;moltiplicare;calcolo;aritmetica;matematica;scuola;</translation>
    </message>
    <message>
        <source>Practise written long multiplication</source>
        <translation>Esercitati con le moltiplicazioni in colonna</translation>
    </message>
    <message>
        <source>Karvel is a drill for written long multiplication: a three-digit number times a two-digit number, laid out as digit boxes the way it is taught on paper, with the two partial products and the answer beneath a rule.</source>
        <translation>Karvel è un esercizio per la moltiplicazione in colonna: un numero di tre cifre per un numero di due cifre, disposto in caselle come si impara sul quaderno, con i due prodotti parziali e il risultato sotto una linea.</translation>
    </message>
    <message>
        <source>The learner clicks the box that ought to be done next, then types its digit. Right choices and right digits raise the score, wrong ones lower it, and two message lines say what happened and what to do next, until the problem is completed and a new one can be drawn.</source>
        <translation>L&apos;alunno clicca sulla prossima casella da fare, poi scrive la sua cifra. Le caselle e le cifre giuste fanno salire i punti, quelle sbagliate li fanno scendere, e due righe di messaggi dicono cosa è successo e cosa fare adesso, fino alla fine dell&apos;operazione; poi se ne può avere una nuova.</translation>
    </message>
    <message>
        <source>A new problem, waiting for the first box to be chosen</source>
        <translation>Una nuova operazione, in attesa della scelta della prima casella</translation>
    </message>
    <message>
        <source>Stuck? F1 gives a hint: which box comes next and what is worked out in it, what a wrong digit looks like and how to put it right, and at last the working itself. Asking costs nothing, but a move the hint gave away earns no points.</source>
        <translation>Bloccato? F1 dà un suggerimento: quale casella viene dopo e che cosa si calcola lì, da dove viene una cifra sbagliata e come correggerla, e alla fine il calcolo intero. Chiedere non costa niente, ma quello che il suggerimento ha svelato non dà punti.</translation>
    </message>
    <message>
        <source>Never seen the method? F2 shows it: each press works the next step in its box, in a colour of its own, and says the working, without touching the score. After a problem shown to its end the next ones come part-done: first both rows are given and the learner adds them up, then only the first row, then whole problems again.</source>
        <translation>Non hai mai visto il metodo? F2 lo mostra: ogni pressione fa il passo successivo nella sua casella, in un colore tutto suo, e dice il calcolo, senza toccare i punti. Dopo un&apos;operazione mostrata fino alla fine, le successive arrivano in parte fatte: prima con i due prodotti parziali, che l&apos;alunno deve solo sommare, poi solo con il primo, poi di nuovo operazioni intere.</translation>
    </message>
    <message>
        <source>The worksheet follows the learner&apos;s school, by the language Karvel shows: in German the two numbers stand on one line and the row of the multiplier&apos;s tens is worked first, ending under them; French, Italian and Dutch worksheets write a 0 in the place the shifted row leaves empty, Spanish ones a dot. The option --worksheet picks a school&apos;s worksheet whatever the language.</source>
        <translation>Il foglio segue la scuola del bambino, secondo la lingua di Karvel: in tedesco i due numeri stanno su una riga e si comincia dalla riga delle decine del moltiplicatore, che finisce sotto di esse; i fogli francesi, italiani e olandesi scrivono uno 0 nel posto lasciato vuoto dallo spostamento, quelli spagnoli un punto. L&apos;opzione --worksheet sceglie il foglio di una scuola, qualunque sia la lingua.</translation>
    </message>
    <message>
        <source>The German worksheet: the numbers on one line, the upper row under the tens</source>
        <translation>Il foglio tedesco: i numeri su una riga, la riga di sopra sotto le decine</translation>
    </message>
</context>
<context>
    <name>ShowText</name>
    <message>
        <source>Nothing to add in this column, so %1 goes in the box.</source>
        <extracomment>A column of the sum with one digit in it and no carry; %1 is that digit.</extracomment>
        <translation>In questa colonna non c&apos;è niente da sommare, quindi scrivo %1.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box, %3 is carried.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;; %2 is the digit the program writes in the box, %3 the carry it passes on to the next column.</extracomment>
        <translation>%1. Scrivo %2 e riporto %3.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box.</source>
        <translation>%1. Scrivo %2.</translation>
    </message>
    <message>
        <source>Watch how I do it.</source>
        <extracomment>The feedback line while the program works steps of the problem itself.</extracomment>
        <translation>Guarda come faccio.</translation>
    </message>
    <message>
        <source>Press F2 again, or click the next box yourself.</source>
        <extracomment>The instruction line while the program works steps of the problem itself.</extracomment>
        <translation>Premi di nuovo F2, o clicca tu sulla prossima casella.</translation>
    </message>
    <message>
        <source>That is how it is done.</source>
        <extracomment>The feedback line once the program has worked the last step.</extracomment>
        <translation>Ecco come si fa.</translation>
    </message>
    <message>
        <source>Click &apos;%1&apos; and try one yourself.</source>
        <extracomment>The instruction line once the program has worked the last step. %1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Clicca su «%1» e provane una da solo.</translation>
    </message>
    <message>
        <source>That is how it is done. Click &apos;%1&apos; and try one yourself: part of it is done for you.</source>
        <extracomment>%1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Ecco come si fa. Clicca su «%1» e provane una tu: una parte sarà già fatta.</translation>
    </message>
    <message>
        <source>The two rows are done for you. Add them up, from the ones.</source>
        <translation>Le due righe sono già fatte. Sommale, partendo dalle unità.</translation>
    </message>
    <message>
        <source>The first row is done for you. Work the second row, then add them up.</source>
        <translation>La prima riga è già fatta. Calcola la seconda, poi sommale.</translation>
    </message>
    <message>
        <source>This box is already done for you.</source>
        <translation>Questa casella è già compilata.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, più il riporto di %4 = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried = %4</source>
        <translation>%1 + %2, più il riporto di %3 = %4</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried = %3</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, più il riporto di %2 = %3</translation>
    </message>
</context>
<context>
    <name>SlipText</name>
    <message>
        <source>One digit in this problem is a slip.</source>
        <translation>Una cifra di questa operazione è sbagliata.</translation>
    </message>
    <message>
        <source>Click the digit where it happened.</source>
        <translation>Clicca sulla cifra sbagliata.</translation>
    </message>
    <message>
        <source>The slip is in the first row.</source>
        <translation>L&apos;errore è nel primo prodotto parziale.</translation>
    </message>
    <message>
        <source>The slip is in the second row.</source>
        <translation>L&apos;errore è nel secondo prodotto parziale.</translation>
    </message>
    <message>
        <source>The slip is in the answer.</source>
        <translation>L&apos;errore è nel risultato.</translation>
    </message>
    <message>
        <source>The slip is in %1.</source>
        <extracomment>%1 is a place such as &quot;the tens of the first row&quot;.</extracomment>
        <translation>L&apos;errore è qui: %1.</translation>
    </message>
    <message>
        <source>That digit is wrong, but only because of an earlier slip. Look before it.</source>
        <translation>Questa cifra è sbagliata, ma solo per un errore precedente. Guarda prima.</translation>
    </message>
    <message>
        <source>The slip was here. %1</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1 is carried.&quot;</extracomment>
        <translation>L&apos;errore era qui. %1</translation>
    </message>
    <message>
        <source>This box holds %1.</source>
        <extracomment>Said as an answer box gets the focus; %1 is the digit in it.</extracomment>
        <translation>In questa casella c&apos;è %1.</translation>
    </message>
    <message>
        <source>That was the carry left out: %1.</source>
        <extracomment>Each naming says what the slip was, a classmate&apos;s and not the learner&apos;s, in a sentence of its own; %1 is the step worked out, e.g. &quot;4 × 2 + 1 = 9&quot;.</extracomment>
        <translation>Qui è stato dimenticato il riporto: %1.</translation>
    </message>
    <message>
        <source>That was the carry written instead of the digit: %1.</source>
        <translation>Qui il riporto è stato scritto al posto della cifra: %1.</translation>
    </message>
    <message>
        <source>That was the carry added before multiplying: %1.</source>
        <translation>Qui il riporto è stato aggiunto prima di moltiplicare: %1.</translation>
    </message>
    <message>
        <source>That was the other row&apos;s multiplier digit: %1.</source>
        <translation>Qui si è moltiplicato per la cifra dell’altra riga: %1.</translation>
    </message>
    <message>
        <source>That was a slip in the times table: %1.</source>
        <translation>Era un errore di tabellina: %1.</translation>
    </message>
    <message>
        <source>That was a row left out of the sum: %1.</source>
        <translation>Qui è stata dimenticata una riga nella somma: %1.</translation>
    </message>
    <message>
        <source>That was a slip.</source>
        <translation>Era un errore.</translation>
    </message>
    <message>
        <source>That was a slip: %1.</source>
        <translation>Era un errore: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left. This column holds only the %1.</source>
        <extracomment>%1 is the one digit that stands in the column.</extracomment>
        <translation>Qui è stata presa una cifra dalla colonna a sinistra. In questa colonna c’è solo il %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right. This column holds only the %1.</source>
        <translation>Qui è stata presa una cifra dalla colonna a destra. In questa colonna c’è solo il %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left: %1.</source>
        <extracomment>The left and the right as the learner sees the worksheet; %1 is the step worked out.</extracomment>
        <translation>Qui è stata presa una cifra dalla colonna a sinistra: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right: %1.</source>
        <translation>Qui è stata presa una cifra dalla colonna a destra: %1.</translation>
    </message>
</context>
<context>
    <name>TKarvelf1</name>
    <message>
        <source>feedback on your last move</source>
        <translation>risposta al tuo ultimo passo</translation>
    </message>
    <message>
        <source>what to do next</source>
        <translation>cosa fare adesso</translation>
    </message>
    <message>
        <source>your score</source>
        <translation>i tuoi punti</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>segno per</translation>
    </message>
    <message>
        <source>copyright notice</source>
        <translation>nota di copyright</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>linea sotto il moltiplicatore</translation>
    </message>
    <message>
        <source>rule under the second row</source>
        <translation>linea sotto la seconda riga</translation>
    </message>
    <message>
        <source>multiplicand, hundreds digit</source>
        <translation>moltiplicando, cifra delle centinaia</translation>
    </message>
    <message>
        <source>a digit of the problem</source>
        <translation>una cifra dell&apos;operazione</translation>
    </message>
    <message>
        <source>multiplicand, tens digit</source>
        <translation>moltiplicando, cifra delle decine</translation>
    </message>
    <message>
        <source>multiplicand, units digit</source>
        <translation>moltiplicando, cifra delle unità</translation>
    </message>
    <message>
        <source>multiplier, tens digit</source>
        <translation>moltiplicatore, cifra delle decine</translation>
    </message>
    <message>
        <source>multiplier, units digit</source>
        <translation>moltiplicatore, cifra delle unità</translation>
    </message>
    <message>
        <source>first row, hundreds digit</source>
        <translation>prima riga, cifra delle centinaia</translation>
    </message>
    <message>
        <source>first row, tens digit</source>
        <translation>prima riga, cifra delle decine</translation>
    </message>
    <message>
        <source>first row, units digit</source>
        <translation>prima riga, cifra delle unità</translation>
    </message>
    <message>
        <source>second row, thousands digit</source>
        <translation>seconda riga, cifra delle migliaia</translation>
    </message>
    <message>
        <source>second row, hundreds digit</source>
        <translation>seconda riga, cifra delle centinaia</translation>
    </message>
    <message>
        <source>second row, tens digit</source>
        <translation>seconda riga, cifra delle decine</translation>
    </message>
    <message>
        <source>answer, thousands digit</source>
        <translation>risultato, cifra delle migliaia</translation>
    </message>
    <message>
        <source>answer, hundreds digit</source>
        <translation>risultato, cifra delle centinaia</translation>
    </message>
    <message>
        <source>answer, tens digit</source>
        <translation>risultato, cifra delle decine</translation>
    </message>
    <message>
        <source>answer, units digit</source>
        <translation>risultato, cifra delle unità</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! 
(Please tell me if you find bugs!)

Written by the Karvel authors, November 2012 and December 2026.

Other freeware, shareware is available at...

https://karvel.example.org/

The authors&apos; contact details are to be found at that address.</source>
        <translation>Questo programma non è ancora finito... ma funziona!!
(Dicci se trovi degli errori!)

Scritto dagli autori di Karvel, novembre 2012 e dicembre 2026.

Altri programmi gratuiti si trovano qui...

https://karvel.example.org/

Lì trovi anche come scrivere agli autori.</translation>
    </message>
    <message>
        <source>About Karvel</source>
        <translation>Informazioni su Karvel</translation>
    </message>
    <message>
        <source>information about Karvel; its button, or About Karvel again, closes it</source>
        <translation>informazioni su Karvel; il pulsante, o di nuovo «Informazioni su Karvel», le chiude</translation>
    </message>
    <message>
        <source>Close this information panel</source>
        <translation>Chiudi queste informazioni</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nuova operazione</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Karvel: long multiplication practice, version %1</source>
        <extracomment>%1 is the version, a date; it ends the title.</extracomment>
        <translation>Karvel: moltiplicazioni in colonna, versione %1</translation>
    </message>
    <message>
        <source>More drills and their source: karvel.example.org</source>
        <translation>Altri esercizi e il loro codice: karvel.example.org</translation>
    </message>
    <message>
        <source>Karvel, Version: %1</source>
        <translation>Karvel, versione: %1</translation>
    </message>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Ciao! Esercitati con le moltiplicazioni in colonna.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Clicca sulla prima casella da fare.</translation>
    </message>
    <message>
        <source>Copyright (c) 2012-2026 the Karvel authors</source>
        <translation>Copyright (c) 2012-2026 gli autori di Karvel</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Un momento, per favore...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Non riesco a trovare una buona operazione per te. Premi «OK» e cercherò ancora. Scusa, è un difetto del programma... stiamo cercando di correggerlo! (Forse dovrai farlo più volte.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Ora prova con questa...</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>%1 is the score, a whole number that can grow past 1000.</extracomment>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>No, mi dispiace... riprova</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Sì, è la casella giusta!</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Ora scrivi la cifra giusta in quella casella.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>No, mi dispiace...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Esatto, la cifra è giusta!</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Clicca sulla prossima casella da fare.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Operazione finita! Ottimo lavoro!</translation>
    </message>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The ten blanks indent the hint; %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot;.</extracomment>
        <translation>          (Clicca su «%1» o «%2»)</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit number it is multiplied by.</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>a hint for the step you are on</source>
        <translation>un suggerimento per il passo a cui sei</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Fammi vedere</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place holds a 0</source>
        <translation>questa riga si sposta di un posto a sinistra: al posto delle unità c&apos;è uno 0</translation>
    </message>
    <message>
        <source>times</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;×&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>per</translation>
    </message>
    <message>
        <source>is</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;=&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>fa</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;+&quot; in a sum such as &quot;9 + 1&quot;.</extracomment>
        <translation>più</translation>
    </message>
    <message>
        <source>Press F1 for a hint, F2 to see how it is done, F3 to find a slip</source>
        <translation>Premi F1 per avere un suggerimento, F2 per vedere come si fa, F3 per trovare un errore</translation>
    </message>
    <message>
        <source>click this box when it is the one to work next, then type its digit; F1 gives a hint, F2 shows how it is done, F3 brings a problem with one slip to find</source>
        <translation>clicca su questa casella quando è la prossima da fare, poi scrivi la sua cifra; F1 dà un suggerimento, F2 mostra come si fa, F3 porta un&apos;operazione con un errore da trovare</translation>
    </message>
    <message>
        <source>Find the slip</source>
        <translation>Trova l&apos;errore</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place is marked with a dot</source>
        <translation>questa riga si sposta di un posto a sinistra: il posto delle unità è segnato con un punto</translation>
    </message>
    <message>
        <source>rule under the problem</source>
        <translation>linea sotto l&apos;operazione</translation>
    </message>
    <message>
        <source>first row, thousands digit</source>
        <translation>prima riga, cifra delle migliaia</translation>
    </message>
    <message>
        <source>second row, units digit</source>
        <translation>seconda riga, cifra delle unità</translation>
    </message>
</context>
</TS>
