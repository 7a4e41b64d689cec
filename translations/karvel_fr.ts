<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HintText</name>
    <message>
        <source>the ones of the first row</source>
        <translation>les unités de la première ligne</translation>
    </message>
    <message>
        <source>the tens of the first row</source>
        <translation>les dizaines de la première ligne</translation>
    </message>
    <message>
        <source>the hundreds of the first row</source>
        <translation>les centaines de la première ligne</translation>
    </message>
    <message>
        <source>the tens of the second row</source>
        <translation>les dizaines de la deuxième ligne</translation>
    </message>
    <message>
        <source>the hundreds of the second row</source>
        <translation>les centaines de la deuxième ligne</translation>
    </message>
    <message>
        <source>the thousands of the second row</source>
        <translation>les milliers de la deuxième ligne</translation>
    </message>
    <message>
        <source>the ones of the answer</source>
        <translation>les unités du résultat</translation>
    </message>
    <message>
        <source>the tens of the answer</source>
        <translation>les dizaines du résultat</translation>
    </message>
    <message>
        <source>the hundreds of the answer</source>
        <translation>les centaines du résultat</translation>
    </message>
    <message>
        <source>the thousands of the answer</source>
        <translation>les milliers du résultat</translation>
    </message>
    <message>
        <source>%1 × %2, plus the %3 you carried</source>
        <translation>%1 × %2, plus %3 de retenue</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried</source>
        <translation>%1 + %2, plus %3 de retenue</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, plus %2 de retenue</translation>
    </message>
    <message>
        <source>only the first row has a digit there</source>
        <translation>seule la première ligne a un chiffre ici</translation>
    </message>
    <message>
        <source>only the second row has a digit there</source>
        <translation>seule la deuxième ligne a un chiffre ici</translation>
    </message>
    <message>
        <source>Next: %1: %2.</source>
        <extracomment>Names the next box and what is worked out there, e.g. &quot;Next: the ones of the first row: 4 × 7.&quot; %1 is a place such as &quot;the ones of the first row&quot;, %2 the work.</extracomment>
        <translation>Maintenant, %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Work out %1 × %2, then add the %3 you carried.</source>
        <translation>Calcule %1 × %2, puis ajoute %3 de retenue.</translation>
    </message>
    <message>
        <source>Work out %1 × %2.</source>
        <translation>Calcule %1 × %2.</translation>
    </message>
    <message>
        <source>Work out %1 + %2, then add the %3 you carried.</source>
        <translation>Calcule %1 + %2, puis ajoute %3 de retenue.</translation>
    </message>
    <message>
        <source>Work out %1 + %2.</source>
        <translation>Calcule %1 + %2.</translation>
    </message>
    <message>
        <source>Add the %1 you carried to the %2.</source>
        <translation>Ajoute %1 de retenue au %2.</translation>
    </message>
    <message>
        <source>Only the first row reaches the ones column: the second row starts under the tens.</source>
        <translation>Seule la première ligne arrive dans la colonne des unités&#xa0;: la deuxième commence sous les dizaines.</translation>
    </message>
    <message>
        <source>Only the second row reaches the thousands column: the first row ends at the hundreds.</source>
        <translation>Seule la deuxième ligne arrive dans la colonne des milliers&#xa0;: la première s&apos;arrête aux centaines.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, plus %4 de retenue = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2, plus the %3 you carried = %4</source>
        <translation>Additionne la colonne&#xa0;: %1 + %2, plus %3 de retenue = %4</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2 = %3</source>
        <translation>Additionne la colonne&#xa0;: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1, plus the %2 you carried = %3</source>
        <translation>Additionne la colonne&#xa0;: %1, plus %2 de retenue = %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Write %1.</source>
        <translation>Rien à additionner dans cette colonne. Pose %1.</translation>
    </message>
    <message>
        <source>%1. Write %2 and carry %3.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;.</extracomment>
        <translation>%1. Pose %2 et retiens %3.</translation>
    </message>
    <message>
        <source>%1. Write %2.</source>
        <translation>%1. Pose %2.</translation>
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
        <translation>Rien à additionner dans cette colonne. Clique sur la case et tape %1 à la place de ton chiffre.</translation>
    </message>
    <message>
        <source>%1 = %2. Carry %3. Click the box and type %4. It replaces yours.</source>
        <extracomment>%1 is a sum such as &quot;3 × 7 + 6&quot;, %2 its result; %4 is the digit to type.</extracomment>
        <translation>%1 = %2. Retiens %3. Clique sur la case et tape %4 à la place de ton chiffre.</translation>
    </message>
    <message>
        <source>%1 = %2. Click the box and type %3. It replaces yours.</source>
        <translation>%1 = %2. Clique sur la case et tape %3 à la place de ton chiffre.</translation>
    </message>
    <message>
        <source>You wrote %1. That is multiplying by %2, but this row is multiplied by %3.</source>
        <translation>Tu as écrit %1. Tu as multiplié par %2, mais sur cette ligne, on multiplie par %3.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row starts one column further left, so its %2 is not in this column.</source>
        <translation>Tu as écrit %1. La deuxième ligne commence une colonne plus à gauche&#xa0;: son %2 n&apos;est pas ici.</translation>
    </message>
    <message>
        <source>You wrote %1. The %2 in this sum belongs to the next column.</source>
        <translation>Tu as écrit %1. Le %2 de cette addition va dans la colonne d&apos;à côté.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it too.</source>
        <translation>Tu as écrit %1. C&apos;est seulement le %2 de la première ligne. Ajoute aussi le %3 en dessous.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it too.</source>
        <translation>Tu as écrit %1. C&apos;est seulement le %2 de la deuxième ligne. Ajoute aussi le %3 au-dessus.</translation>
    </message>
    <message>
        <source>You wrote %1. Check %2 × %3 again.</source>
        <translation>Tu as écrit %1. Vérifie encore une fois %2 × %3.</translation>
    </message>
    <message>
        <source>You wrote %1. A box takes one digit only.</source>
        <translation>Tu as écrit %1. Une case ne prend qu&apos;un seul chiffre.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the whole result: the box takes its ones, and the tens are carried.</source>
        <translation>Tu as écrit %1. C&apos;est le résultat entier&#xa0;: dans la case, on écrit les unités, et on retient les dizaines.</translation>
    </message>
    <message>
        <source>You wrote %1. Look again: %2.</source>
        <extracomment>%2 is the work, e.g. &quot;4 × 7, plus the 2 you carried&quot;.</extracomment>
        <translation>Tu as écrit %1. Regarde encore&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This problem is done. Click &apos;%1&apos; for a new one.</source>
        <translation>Ce calcul est terminé. Clique sur «&#xa0;%1&#xa0;» pour en avoir un autre.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint, or F2 to see how it is done.</source>
        <translation>Bloqué&#xa0;? Appuie sur F1 pour avoir un indice, ou sur F2 pour voir comment on fait.</translation>
    </message>
    <message>
        <source>the thousands of the first row</source>
        <translation>les milliers de la première ligne</translation>
    </message>
    <message>
        <source>the ones of the second row</source>
        <translation>les unités de la deuxième ligne</translation>
    </message>
    <message>
        <source>Only the first row reaches the thousands column: the second row is shifted one place to the right.</source>
        <translation>Seule la première ligne arrive dans la colonne des milliers&#xa0;: la deuxième est décalée d&apos;un rang vers la droite.</translation>
    </message>
    <message>
        <source>Only the second row reaches the ones column: it is shifted one place to the right.</source>
        <translation>Seule la deuxième ligne arrive dans la colonne des unités&#xa0;: elle est décalée d&apos;un rang vers la droite.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so this row starts under the tens.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, e.g. &quot;The 3 of 38 stands for 30, so this row starts under the tens.&quot; %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>Le %1 de %2 vaut %3, on commence donc aux dizaines.</translation>
    </message>
    <message>
        <source>You wrote %1. You left out the %2 you carried.</source>
        <translation>Tu as écrit %1. Tu as oublié d&apos;ajouter %2 de retenue.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the carry. The box takes the ones digit of your working.</source>
        <extracomment>&quot;your working&quot; is the step&apos;s whole result, e.g. 24 of 3 × 8; it must not be named like the answer row.</extracomment>
        <translation>Tu as écrit %1. C&apos;est la retenue. Dans la case, on pose le chiffre des unités de ton calcul.</translation>
    </message>
    <message>
        <source>You wrote %1. It looks as if you added the %2 before multiplying. Work out %3 × %4 first, then add the %2.</source>
        <extracomment>Adding the carry %2 first gives the same as multiplying it too; either may be said.</extracomment>
        <translation>Tu as écrit %1. Tu as ajouté %2 de retenue trop tôt. Calcule d&apos;abord %3 × %4, puis ajoute %2.</translation>
    </message>
    <message>
        <source>You wrote %1. That %2 stands in the next column.</source>
        <translation>Tu as écrit %1. Ce %2 est dans la colonne d&apos;à côté.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the first row&apos;s %2 plus the %3 you carried. Add the %4 under it too.</source>
        <translation>Tu as écrit %1. C&apos;est le %2 de la première ligne plus %3 de retenue. Ajoute aussi le %4 en dessous.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it and the %4 you carried too.</source>
        <translation>Tu as écrit %1. C&apos;est seulement le %2 de la première ligne. Ajoute aussi le %3 en dessous et %4 de retenue.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the second row&apos;s %2 plus the %3 you carried. Add the %4 above it too.</source>
        <translation>Tu as écrit %1. C&apos;est le %2 de la deuxième ligne plus %3 de retenue. Ajoute aussi le %4 au-dessus.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it and the %4 you carried too.</source>
        <translation>Tu as écrit %1. C&apos;est seulement le %2 de la deuxième ligne. Ajoute aussi le %3 au-dessus et %4 de retenue.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row is shifted one place to the right, so its %2 is not in this column.</source>
        <translation>Tu as écrit %1. La deuxième ligne est décalée d&apos;un rang vers la droite&#xa0;: son %2 n&apos;est pas ici.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a 0 holds the ones place.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, on a worksheet that writes a 0 in that row&apos;s ones, e.g. &quot;The 3 of 38 stands for 30, so a 0 holds the ones place.&quot; It says why the 0 is there, in the words said as it is written. %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>Le %1 de %2 vaut %3, on décale d’un rang : un 0 aux unités.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a dot keeps the ones place.</source>
        <extracomment>As above, on a worksheet that marks that row&apos;s empty ones place with a dot.</extracomment>
        <translation>Le %1 de %2 vaut %3, on décale d’un rang : un point aux unités.</translation>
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
        <translation>Exercices de multiplication posée</translation>
    </message>
    <message>
        <source>Practise written long multiplication step by step, box by box</source>
        <translation>S&apos;entraîner à la multiplication posée, étape par étape, case par case</translation>
    </message>
    <message>
        <source>multiplication;arithmetic;maths;math;school;times;</source>
        <translation>multiplication;multiplier;calcul;mathématiques;maths;école;fois;</translation>
    </message>
    <message>
        <source>Practise written long multiplication</source>
        <translation>S&apos;entraîner à la multiplication posée</translation>
    </message>
    <message>
        <source>Karvel is a drill for written long multiplication: a three-digit number times a two-digit number, laid out as digit boxes the way it is taught on paper, with the two partial products and the answer beneath a rule.</source>
        <translation>Karvel est un exercice de multiplication posée&#xa0;: un nombre à trois chiffres multiplié par un nombre à deux chiffres, présenté en cases comme on l&apos;apprend sur papier, avec les deux produits partiels et le résultat sous un trait.</translation>
    </message>
    <message>
        <source>The learner clicks the box that ought to be done next, then types its digit. Right choices and right digits raise the score, wrong ones lower it, and two message lines say what happened and what to do next, until the problem is completed and a new one can be drawn.</source>
        <translation>L&apos;élève clique sur la prochaine case à remplir, puis tape son chiffre. Les bonnes cases et les bons chiffres font monter les points, les erreurs les font baisser, et deux lignes de messages disent ce qui s&apos;est passé et ce qu&apos;il faut faire ensuite, jusqu&apos;à ce que le calcul soit terminé et qu&apos;un nouveau puisse commencer.</translation>
    </message>
    <message>
        <source>A new problem, waiting for the first box to be chosen</source>
        <translation>Un nouveau calcul, en attendant le choix de la première case</translation>
    </message>
    <message>
        <source>Stuck? F1 gives a hint: which box comes next and what is worked out in it, what a wrong digit looks like and how to put it right, and at last the working itself. Asking costs nothing, but a move the hint gave away earns no points.</source>
        <translation>Bloqué&#xa0;? F1 donne un indice&#xa0;: la case suivante et le calcul à y faire, d&apos;où vient un chiffre faux et comment le corriger, et pour finir le calcul lui-même. Demander ne coûte rien, mais ce que l&apos;indice a dévoilé ne rapporte pas de points.</translation>
    </message>
    <message>
        <source>Never seen the method? F2 shows it: each press works the next step in its box, in a colour of its own, and says the working, without touching the score. After a problem shown to its end the next ones come part-done: first both rows are given and the learner adds them up, then only the first row, then whole problems again.</source>
        <translation>Jamais vu la méthode&#xa0;? F2 la montre&#xa0;: chaque appui fait l&apos;étape suivante dans sa case, dans une couleur à part, et dit le calcul, sans toucher aux points. Après un calcul montré jusqu&apos;au bout, les suivants arrivent en partie faits&#xa0;: d&apos;abord avec les deux produits partiels, que l&apos;élève n&apos;a plus qu&apos;à additionner, puis avec le premier seulement, puis de nouveau des calculs entiers.</translation>
    </message>
    <message>
        <source>The worksheet follows the learner&apos;s school, by the language Karvel shows: in German the two numbers stand on one line and the row of the multiplier&apos;s tens is worked first, ending under them; French, Italian and Dutch worksheets write a 0 in the place the shifted row leaves empty, Spanish ones a dot. The option --worksheet picks a school&apos;s worksheet whatever the language.</source>
        <translation>La feuille suit l&apos;école de l&apos;enfant, selon la langue de Karvel&#xa0;: en allemand, les deux nombres sont sur une seule ligne et on commence par la ligne des dizaines du multiplicateur, qui se termine sous elles&#xa0;; les feuilles françaises, italiennes et néerlandaises écrivent un 0 à la place laissée vide par le décalage, les espagnoles un point. L&apos;option --worksheet choisit la feuille d&apos;une école, quelle que soit la langue.</translation>
    </message>
    <message>
        <source>The German worksheet: the numbers on one line, the upper row under the tens</source>
        <translation>La feuille allemande&#xa0;: les nombres sur une ligne, la ligne du haut sous les dizaines</translation>
    </message>
</context>
<context>
    <name>ShowText</name>
    <message>
        <source>Nothing to add in this column, so %1 goes in the box.</source>
        <extracomment>A column of the sum with one digit in it and no carry; %1 is that digit.</extracomment>
        <translation>Rien à additionner dans cette colonne, donc je pose %1.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box, %3 is carried.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;; %2 is the digit the program writes in the box, %3 the carry it passes on to the next column.</extracomment>
        <translation>%1. Je pose %2 et je retiens %3.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box.</source>
        <translation>%1. Je pose %2.</translation>
    </message>
    <message>
        <source>Watch how I do it.</source>
        <extracomment>The feedback line while the program works steps of the problem itself.</extracomment>
        <translation>Regarde comment je fais.</translation>
    </message>
    <message>
        <source>Press F2 again, or click the next box yourself.</source>
        <extracomment>The instruction line while the program works steps of the problem itself.</extracomment>
        <translation>Appuie sur F2 ou clique sur la case suivante.</translation>
    </message>
    <message>
        <source>That is how it is done.</source>
        <extracomment>The feedback line once the program has worked the last step.</extracomment>
        <translation>Voilà comment on fait.</translation>
    </message>
    <message>
        <source>Click &apos;%1&apos; and try one yourself.</source>
        <extracomment>The instruction line once the program has worked the last step. %1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Clique sur «&#xa0;%1&#xa0;» et essaie toi-même.</translation>
    </message>
    <message>
        <source>That is how it is done. Click &apos;%1&apos; and try one yourself: part of it is done for you.</source>
        <extracomment>%1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>C&apos;est comme ça qu&apos;on fait. Clique sur «&#xa0;%1&#xa0;» et essaie&#xa0;: une partie sera déjà faite.</translation>
    </message>
    <message>
        <source>The two rows are done for you. Add them up, from the ones.</source>
        <translation>Les deux lignes sont déjà faites pour toi. Additionne-les, en commençant par les unités.</translation>
    </message>
    <message>
        <source>The first row is done for you. Work the second row, then add them up.</source>
        <translation>La première ligne est déjà faite pour toi. Calcule la deuxième, puis additionne les deux.</translation>
    </message>
    <message>
        <source>This box is already done for you.</source>
        <translation>Cette case est déjà remplie pour toi.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, plus %4 de retenue = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried = %4</source>
        <translation>%1 + %2, plus %3 de retenue = %4</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried = %3</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, plus %2 de retenue = %3</translation>
    </message>
</context>
<context>
    <name>SlipText</name>
    <message>
        <source>One digit in this problem is a slip.</source>
        <translation>Un chiffre de ce calcul est faux.</translation>
    </message>
    <message>
        <source>Click the digit where it happened.</source>
        <translation>Clique sur le chiffre où l’erreur s’est glissée.</translation>
    </message>
    <message>
        <source>The slip is in the first row.</source>
        <translation>L&apos;erreur se trouve dans le premier produit partiel.</translation>
    </message>
    <message>
        <source>The slip is in the second row.</source>
        <translation>L&apos;erreur se trouve dans le deuxième produit partiel.</translation>
    </message>
    <message>
        <source>The slip is in the answer.</source>
        <translation>L&apos;erreur se trouve dans le résultat.</translation>
    </message>
    <message>
        <source>The slip is in %1.</source>
        <extracomment>%1 is a place such as &quot;the tens of the first row&quot;.</extracomment>
        <translation>L&apos;erreur se trouve dans %1.</translation>
    </message>
    <message>
        <source>That digit is wrong, but only because of an earlier slip. Look before it.</source>
        <translation>Ce chiffre est faux, mais seulement à cause d&apos;une erreur plus tôt. Regarde avant.</translation>
    </message>
    <message>
        <source>The slip was here. %1</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1 is carried.&quot;</extracomment>
        <translation>L&apos;erreur était ici. %1</translation>
    </message>
    <message>
        <source>This box holds %1.</source>
        <extracomment>Said as an answer box gets the focus; %1 is the digit in it.</extracomment>
        <translation>Cette case contient %1.</translation>
    </message>
    <message>
        <source>That was the carry left out: %1.</source>
        <extracomment>Each naming says what the slip was, a classmate&apos;s and not the learner&apos;s, in a sentence of its own; %1 is the step worked out, e.g. &quot;4 × 2 + 1 = 9&quot;.</extracomment>
        <translation>Ici, la retenue a été oubliée : %1.</translation>
    </message>
    <message>
        <source>That was the carry written instead of the digit: %1.</source>
        <translation>Ici, la retenue a été écrite à la place du chiffre : %1.</translation>
    </message>
    <message>
        <source>That was the carry added before multiplying: %1.</source>
        <translation>Ici, la retenue a été ajoutée avant de multiplier : %1.</translation>
    </message>
    <message>
        <source>That was the other row&apos;s multiplier digit: %1.</source>
        <translation>Ici, on a multiplié par le chiffre de l’autre ligne : %1.</translation>
    </message>
    <message>
        <source>That was a slip in the times table: %1.</source>
        <translation>C’était une erreur de table : %1.</translation>
    </message>
    <message>
        <source>That was a row left out of the sum: %1.</source>
        <translation>Ici, une ligne a été oubliée dans l’addition : %1.</translation>
    </message>
    <message>
        <source>That was a slip.</source>
        <translation>C’était une erreur.</translation>
    </message>
    <message>
        <source>That was a slip: %1.</source>
        <translation>C’était une erreur : %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left. This column holds only the %1.</source>
        <extracomment>%1 is the one digit that stands in the column.</extracomment>
        <translation>Ici, un chiffre a été pris dans la colonne de gauche. Cette colonne ne contient que le %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right. This column holds only the %1.</source>
        <translation>Ici, un chiffre a été pris dans la colonne de droite. Cette colonne ne contient que le %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left: %1.</source>
        <extracomment>The left and the right as the learner sees the worksheet; %1 is the step worked out.</extracomment>
        <translation>Ici, un chiffre a été pris dans la colonne de gauche : %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right: %1.</source>
        <translation>Ici, un chiffre a été pris dans la colonne de droite : %1.</translation>
    </message>
</context>
<context>
    <name>TKarvelf1</name>
    <message>
        <source>feedback on your last move</source>
        <translation>réponse à ton dernier essai</translation>
    </message>
    <message>
        <source>what to do next</source>
        <translation>ce que tu dois faire maintenant</translation>
    </message>
    <message>
        <source>your score</source>
        <translation>tes points</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>signe fois</translation>
    </message>
    <message>
        <source>copyright notice</source>
        <translation>mention de copyright</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>information</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>trait sous le deuxième nombre</translation>
    </message>
    <message>
        <source>rule under the second row</source>
        <translation>trait sous la deuxième ligne</translation>
    </message>
    <message>
        <source>multiplicand, hundreds digit</source>
        <translation>premier nombre, chiffre des centaines</translation>
    </message>
    <message>
        <source>a digit of the problem</source>
        <translation>un chiffre du calcul</translation>
    </message>
    <message>
        <source>multiplicand, tens digit</source>
        <translation>premier nombre, chiffre des dizaines</translation>
    </message>
    <message>
        <source>multiplicand, units digit</source>
        <translation>premier nombre, chiffre des unités</translation>
    </message>
    <message>
        <source>multiplier, tens digit</source>
        <translation>deuxième nombre, chiffre des dizaines</translation>
    </message>
    <message>
        <source>multiplier, units digit</source>
        <translation>deuxième nombre, chiffre des unités</translation>
    </message>
    <message>
        <source>first row, hundreds digit</source>
        <translation>première ligne, chiffre des centaines</translation>
    </message>
    <message>
        <source>first row, tens digit</source>
        <translation>première ligne, chiffre des dizaines</translation>
    </message>
    <message>
        <source>first row, units digit</source>
        <translation>première ligne, chiffre des unités</translation>
    </message>
    <message>
        <source>second row, thousands digit</source>
        <translation>deuxième ligne, chiffre des milliers</translation>
    </message>
    <message>
        <source>second row, hundreds digit</source>
        <translation>deuxième ligne, chiffre des centaines</translation>
    </message>
    <message>
        <source>second row, tens digit</source>
        <translation>deuxième ligne, chiffre des dizaines</translation>
    </message>
    <message>
        <source>answer, thousands digit</source>
        <translation>résultat, chiffre des milliers</translation>
    </message>
    <message>
        <source>answer, hundreds digit</source>
        <translation>résultat, chiffre des centaines</translation>
    </message>
    <message>
        <source>answer, tens digit</source>
        <translation>résultat, chiffre des dizaines</translation>
    </message>
    <message>
        <source>answer, units digit</source>
        <translation>résultat, chiffre des unités</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! 
(Please tell me if you find bugs!)

Written by the Karvel authors, November 2012 and December 2026.

Other freeware, shareware is available at...

https://karvel.example.org/

The authors&apos; contact details are to be found at that address.</source>
        <translation>Ce programme n&apos;est pas encore fini... mais il marche&#xa0;!!
(Dis-nous si tu trouves des erreurs&#xa0;!)

Écrit par les auteurs de Karvel, novembre 2012 et décembre 2026.

D&apos;autres logiciels gratuits se trouvent ici...

https://karvel.example.org/

Tu y trouveras aussi comment écrire aux auteurs.</translation>
    </message>
    <message>
        <source>About Karvel</source>
        <translation>À propos de Karvel</translation>
    </message>
    <message>
        <source>information about Karvel; its button, or About Karvel again, closes it</source>
        <translation>informations sur Karvel&#xa0;; le bouton, ou encore «&#xa0;À propos de Karvel&#xa0;», les ferme</translation>
    </message>
    <message>
        <source>Close this information panel</source>
        <translation>Fermer ces informations</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Karvel: long multiplication practice, version %1</source>
        <extracomment>%1 is the version, a date; it ends the title.</extracomment>
        <translation>Karvel&#xa0;: la multiplication posée, version %1</translation>
    </message>
    <message>
        <source>More drills and their source: karvel.example.org</source>
        <translation>Plus d&apos;exercices et leur code&#xa0;: karvel.example.org</translation>
    </message>
    <message>
        <source>Karvel, Version: %1</source>
        <translation>Karvel, version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Bienvenue&#xa0;! Entraîne-toi à la multiplication.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Clique sur la case à remplir en premier.</translation>
    </message>
    <message>
        <source>Copyright (c) 2012-2026 the Karvel authors</source>
        <translation>Copyright (c) 2012-2026 les auteurs de Karvel</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Un instant, s&apos;il te plaît...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>J&apos;ai du mal à trouver un bon calcul pour toi. Appuie sur «&#xa0;OK&#xa0;» et je cherche encore. Désolé, c&apos;est un défaut du programme... on essaie de le corriger&#xa0;! (Tu devras peut-être recommencer plusieurs fois.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Essaie maintenant celui-ci...</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>%1 is the score, a whole number that can grow past 1000.</extracomment>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Non, désolé... essaie encore</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Oui, c&apos;est la bonne case&#xa0;!</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Maintenant, tape le bon chiffre dans cette case.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Non, désolé...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>C&apos;est le bon chiffre, bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Clique sur la prochaine case à remplir.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Calcul terminé&#xa0;! Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The ten blanks indent the hint; %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot;.</extracomment>
        <translation>          (Choisis «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit number it is multiplied by.</extracomment>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>a hint for the step you are on</source>
        <translation>un indice pour l&apos;étape où tu en es</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place holds a 0</source>
        <translation>on décale cette ligne d&apos;un rang vers la gauche&#xa0;: au rang des unités, on écrit un 0</translation>
    </message>
    <message>
        <source>times</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;×&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>is</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;=&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>égale</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;+&quot; in a sum such as &quot;9 + 1&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>Press F1 for a hint, F2 to see how it is done, F3 to find a slip</source>
        <translation>Appuie sur F1 pour avoir un indice, sur F2 pour voir comment on fait, sur F3 pour trouver une erreur</translation>
    </message>
    <message>
        <source>click this box when it is the one to work next, then type its digit; F1 gives a hint, F2 shows how it is done, F3 brings a problem with one slip to find</source>
        <translation>clique sur cette case quand c&apos;est son tour, puis tape son chiffre&#xa0;; F1 donne un indice, F2 montre comment on fait, F3 propose un calcul avec une erreur à trouver</translation>
    </message>
    <message>
        <source>Find the slip</source>
        <translation>Trouve l&apos;erreur</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place is marked with a dot</source>
        <translation>on décale cette ligne d&apos;un rang vers la gauche&#xa0;: le rang des unités est marqué d&apos;un point</translation>
    </message>
    <message>
        <source>rule under the problem</source>
        <translation>trait sous l&apos;opération</translation>
    </message>
    <message>
        <source>first row, thousands digit</source>
        <translation>première ligne, chiffre des milliers</translation>
    </message>
    <message>
        <source>second row, units digit</source>
        <translation>deuxième ligne, chiffre des unités</translation>
    </message>
</context>
</TS>
