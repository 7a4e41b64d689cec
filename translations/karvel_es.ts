<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HintText</name>
    <message>
        <source>the ones of the first row</source>
        <translation>las unidades de la primera fila</translation>
    </message>
    <message>
        <source>the tens of the first row</source>
        <translation>las decenas de la primera fila</translation>
    </message>
    <message>
        <source>the hundreds of the first row</source>
        <translation>las centenas de la primera fila</translation>
    </message>
    <message>
        <source>the tens of the second row</source>
        <translation>las decenas de la segunda fila</translation>
    </message>
    <message>
        <source>the hundreds of the second row</source>
        <translation>las centenas de la segunda fila</translation>
    </message>
    <message>
        <source>the thousands of the second row</source>
        <translation>las unidades de millar de la segunda fila</translation>
    </message>
    <message>
        <source>the ones of the answer</source>
        <translation>las unidades del resultado</translation>
    </message>
    <message>
        <source>the tens of the answer</source>
        <translation>las decenas del resultado</translation>
    </message>
    <message>
        <source>the hundreds of the answer</source>
        <translation>las centenas del resultado</translation>
    </message>
    <message>
        <source>the thousands of the answer</source>
        <translation>las unidades de millar del resultado</translation>
    </message>
    <message>
        <source>%1 × %2, plus the %3 you carried</source>
        <translation>%1 × %2, más el %3 que te llevabas</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried</source>
        <translation>%1 + %2, más el %3 que te llevabas</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, más el %2 que te llevabas</translation>
    </message>
    <message>
        <source>only the first row has a digit there</source>
        <translation>solo la primera fila tiene una cifra ahí</translation>
    </message>
    <message>
        <source>only the second row has a digit there</source>
        <translation>solo la segunda fila tiene una cifra ahí</translation>
    </message>
    <message>
        <source>Next: %1: %2.</source>
        <extracomment>Names the next box and what is worked out there, e.g. &quot;Next: the ones of the first row: 4 × 7.&quot; %1 is a place such as &quot;the ones of the first row&quot;, %2 the work.</extracomment>
        <translation>Ahora: %1: %2.</translation>
    </message>
    <message>
        <source>Work out %1 × %2, then add the %3 you carried.</source>
        <translation>Calcula %1 × %2 y luego suma el %3 que te llevabas.</translation>
    </message>
    <message>
        <source>Work out %1 × %2.</source>
        <translation>Calcula %1 × %2.</translation>
    </message>
    <message>
        <source>Work out %1 + %2, then add the %3 you carried.</source>
        <translation>Calcula %1 + %2 y luego suma el %3 que te llevabas.</translation>
    </message>
    <message>
        <source>Work out %1 + %2.</source>
        <translation>Calcula %1 + %2.</translation>
    </message>
    <message>
        <source>Add the %1 you carried to the %2.</source>
        <translation>Suma al %2 el %1 que te llevabas.</translation>
    </message>
    <message>
        <source>Only the first row reaches the ones column: the second row starts under the tens.</source>
        <translation>Solo la primera fila llega a las unidades: la segunda empieza debajo de las decenas.</translation>
    </message>
    <message>
        <source>Only the second row reaches the thousands column: the first row ends at the hundreds.</source>
        <translation>Solo la segunda fila llega a las unidades de millar: la primera acaba en las centenas.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, más el %4 que te llevabas = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2, plus the %3 you carried = %4</source>
        <translation>Suma la columna: %1 + %2, más el %3 que te llevabas = %4</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2 = %3</source>
        <translation>Suma la columna: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1, plus the %2 you carried = %3</source>
        <translation>Suma la columna: %1, más el %2 que te llevabas = %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Write %1.</source>
        <translation>En esta columna no hay nada que sumar. Escribe el %1.</translation>
    </message>
    <message>
        <source>%1. Write %2 and carry %3.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;.</extracomment>
        <translation>%1. Escribe el %2 y te llevas %3.</translation>
    </message>
    <message>
        <source>%1. Write %2.</source>
        <translation>%1. Escribe el %2.</translation>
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
        <translation>En esta columna no hay nada que sumar. Haz clic en la casilla y escribe el %1 en lugar del tuyo.</translation>
    </message>
    <message>
        <source>%1 = %2. Carry %3. Click the box and type %4. It replaces yours.</source>
        <extracomment>%1 is a sum such as &quot;3 × 7 + 6&quot;, %2 its result; %4 is the digit to type.</extracomment>
        <translation>%1 = %2. Te llevas %3. Haz clic en la casilla y escribe el %4 en lugar del tuyo.</translation>
    </message>
    <message>
        <source>%1 = %2. Click the box and type %3. It replaces yours.</source>
        <translation>%1 = %2. Haz clic en la casilla y escribe el %3 en lugar del tuyo.</translation>
    </message>
    <message>
        <source>You wrote %1. That is multiplying by %2, but this row is multiplied by %3.</source>
        <translation>Has escrito %1. Eso es multiplicar por %2, pero esta fila se multiplica por %3.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row starts one column further left, so its %2 is not in this column.</source>
        <translation>Has escrito %1. La segunda fila empieza una columna más a la izquierda: su %2 no va aquí.</translation>
    </message>
    <message>
        <source>You wrote %1. The %2 in this sum belongs to the next column.</source>
        <translation>Has escrito %1. El %2 de esta suma es de la columna de al lado.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it too.</source>
        <translation>Has escrito %1. Eso es solo el %2 de la primera fila. Súmale también el %3 de debajo.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it too.</source>
        <translation>Has escrito %1. Eso es solo el %2 de la segunda fila. Súmale también el %3 de arriba.</translation>
    </message>
    <message>
        <source>You wrote %1. Check %2 × %3 again.</source>
        <translation>Has escrito %1. Repasa %2 × %3.</translation>
    </message>
    <message>
        <source>You wrote %1. A box takes one digit only.</source>
        <translation>Has escrito %1. En una casilla va una sola cifra.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the whole result: the box takes its ones, and the tens are carried.</source>
        <translation>Has escrito %1. Es el resultado entero: en la casilla van las unidades, y las decenas te las llevas.</translation>
    </message>
    <message>
        <source>You wrote %1. Look again: %2.</source>
        <extracomment>%2 is the work, e.g. &quot;4 × 7, plus the 2 you carried&quot;.</extracomment>
        <translation>Has escrito %1. Mira otra vez: %2.</translation>
    </message>
    <message>
        <source>This problem is done. Click &apos;%1&apos; for a new one.</source>
        <translation>Esta operación está terminada. Haz clic en «%1» para hacer otra.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint, or F2 to see how it is done.</source>
        <translation>¿Te has atascado? Pulsa F1 para tener una pista o F2 para ver cómo se hace.</translation>
    </message>
    <message>
        <source>the thousands of the first row</source>
        <translation>las unidades de millar de la primera fila</translation>
    </message>
    <message>
        <source>the ones of the second row</source>
        <translation>las unidades de la segunda fila</translation>
    </message>
    <message>
        <source>Only the first row reaches the thousands column: the second row is shifted one place to the right.</source>
        <translation>Solo la primera fila llega a las unidades de millar: la segunda se corre un lugar a la derecha.</translation>
    </message>
    <message>
        <source>Only the second row reaches the ones column: it is shifted one place to the right.</source>
        <translation>Solo la segunda fila llega a las unidades: se corre un lugar a la derecha.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so this row starts under the tens.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, e.g. &quot;The 3 of 38 stands for 30, so this row starts under the tens.&quot; %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>El %1 de %2 vale %3, así que la fila empieza en las decenas.</translation>
    </message>
    <message>
        <source>You wrote %1. You left out the %2 you carried.</source>
        <translation>Has escrito %1. Te has olvidado del %2 que te llevabas.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the carry. The box takes the ones digit of your working.</source>
        <extracomment>&quot;your working&quot; is the step&apos;s whole result, e.g. 24 of 3 × 8; it must not be named like the answer row.</extracomment>
        <translation>Has escrito %1. Eso es lo que te llevas. En la casilla va la cifra de las unidades de tu cuenta.</translation>
    </message>
    <message>
        <source>You wrote %1. It looks as if you added the %2 before multiplying. Work out %3 × %4 first, then add the %2.</source>
        <extracomment>Adding the carry %2 first gives the same as multiplying it too; either may be said.</extracomment>
        <translation>Has escrito %1. Has multiplicado también el %2 que te llevabas. Calcula primero %3 × %4 y luego suma el %2.</translation>
    </message>
    <message>
        <source>You wrote %1. That %2 stands in the next column.</source>
        <translation>Has escrito %1. Ese %2 está en la columna de al lado.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the first row&apos;s %2 plus the %3 you carried. Add the %4 under it too.</source>
        <translation>Has escrito %1. Eso es el %2 de la primera fila más el %3 que te llevabas. Súmale también el %4 de debajo.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it and the %4 you carried too.</source>
        <translation>Has escrito %1, solo el %2 de la primera fila. Súmale el %3 de debajo y el %4 que te llevabas.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the second row&apos;s %2 plus the %3 you carried. Add the %4 above it too.</source>
        <translation>Has escrito %1. Eso es el %2 de la segunda fila más el %3 que te llevabas. Súmale también el %4 de arriba.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it and the %4 you carried too.</source>
        <translation>Has escrito %1, solo el %2 de la segunda fila. Súmale el %3 de arriba y el %4 que te llevabas.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row is shifted one place to the right, so its %2 is not in this column.</source>
        <translation>Has escrito %1. La segunda fila se corre un lugar a la derecha: su %2 no va aquí.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a 0 holds the ones place.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, on a worksheet that writes a 0 in that row&apos;s ones, e.g. &quot;The 3 of 38 stands for 30, so a 0 holds the ones place.&quot; It says why the 0 is there, in the words said as it is written. %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>El %1 de %2 vale %3, así que va un 0 en las unidades.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a dot keeps the ones place.</source>
        <extracomment>As above, on a worksheet that marks that row&apos;s empty ones place with a dot.</extracomment>
        <translation>El %1 de %2 vale %3, así que va un puntito en las unidades.</translation>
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
        <translation>Ejercicios de multiplicación escrita</translation>
    </message>
    <message>
        <source>Practise written long multiplication step by step, box by box</source>
        <translation>Practica la multiplicación escrita paso a paso, casilla a casilla</translation>
    </message>
    <message>
        <source>multiplication;arithmetic;maths;math;school;times;</source>
        <translation>multiplicación;multiplicar;cálculo;aritmética;matemáticas;escuela;</translation>
    </message>
    <message>
        <source>Practise written long multiplication</source>
        <translation>Practica la multiplicación escrita</translation>
    </message>
    <message>
        <source>Karvel is a drill for written long multiplication: a three-digit number times a two-digit number, laid out as digit boxes the way it is taught on paper, with the two partial products and the answer beneath a rule.</source>
        <translation>Karvel es un ejercicio de multiplicación escrita: un número de tres cifras por uno de dos cifras, en casillas como se hace en el cuaderno, con los dos productos parciales y el resultado bajo una raya.</translation>
    </message>
    <message>
        <source>The learner clicks the box that ought to be done next, then types its digit. Right choices and right digits raise the score, wrong ones lower it, and two message lines say what happened and what to do next, until the problem is completed and a new one can be drawn.</source>
        <translation>El alumno hace clic en la siguiente casilla y luego escribe su cifra. Las casillas y cifras correctas suben los puntos, las incorrectas los bajan, y dos líneas de mensajes dicen qué ha pasado y qué hay que hacer después, hasta terminar la operación y poder pedir otra.</translation>
    </message>
    <message>
        <source>A new problem, waiting for the first box to be chosen</source>
        <translation>Una operación nueva, esperando a que se elija la primera casilla</translation>
    </message>
    <message>
        <source>Stuck? F1 gives a hint: which box comes next and what is worked out in it, what a wrong digit looks like and how to put it right, and at last the working itself. Asking costs nothing, but a move the hint gave away earns no points.</source>
        <translation>¿Atascado? F1 da una pista: qué casilla va ahora y qué se calcula en ella, de dónde sale una cifra equivocada y cómo corregirla, y al final la cuenta entera. Preguntar no cuesta nada, pero lo que la pista ha desvelado no da puntos.</translation>
    </message>
    <message>
        <source>Never seen the method? F2 shows it: each press works the next step in its box, in a colour of its own, and says the working, without touching the score. After a problem shown to its end the next ones come part-done: first both rows are given and the learner adds them up, then only the first row, then whole problems again.</source>
        <translation>¿Nunca has visto el método? F2 lo enseña: cada pulsación hace el paso siguiente en su casilla, en un color propio, y dice la cuenta, sin tocar los puntos. Después de una operación enseñada hasta el final, las siguientes llegan a medio hacer: primero con los dos productos parciales, que el alumno solo tiene que sumar, luego solo con el primero, y después otra vez operaciones enteras.</translation>
    </message>
    <message>
        <source>The worksheet follows the learner&apos;s school, by the language Karvel shows: in German the two numbers stand on one line and the row of the multiplier&apos;s tens is worked first, ending under them; French, Italian and Dutch worksheets write a 0 in the place the shifted row leaves empty, Spanish ones a dot. The option --worksheet picks a school&apos;s worksheet whatever the language.</source>
        <translation>La hoja sigue la escuela del niño, según el idioma de Karvel: en alemán los dos números van en una sola línea y primero se trabaja la fila de las decenas del multiplicador, que termina debajo de ellas; en las hojas francesas, italianas y neerlandesas va un 0 en el lugar que deja libre la fila corrida, en las españolas un puntito. La opción --worksheet elige la hoja de una escuela sea cual sea el idioma.</translation>
    </message>
    <message>
        <source>The German worksheet: the numbers on one line, the upper row under the tens</source>
        <translation>La hoja alemana: los números en una línea, la fila de arriba debajo de las decenas</translation>
    </message>
</context>
<context>
    <name>ShowText</name>
    <message>
        <source>Nothing to add in this column, so %1 goes in the box.</source>
        <extracomment>A column of the sum with one digit in it and no carry; %1 is that digit.</extracomment>
        <translation>En esta columna no hay nada que sumar, así que pongo el %1.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box, %3 is carried.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;; %2 is the digit the program writes in the box, %3 the carry it passes on to the next column.</extracomment>
        <translation>%1. Pongo el %2 y me llevo %3.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box.</source>
        <translation>%1. Pongo el %2.</translation>
    </message>
    <message>
        <source>Watch how I do it.</source>
        <extracomment>The feedback line while the program works steps of the problem itself.</extracomment>
        <translation>Mira cómo lo hago.</translation>
    </message>
    <message>
        <source>Press F2 again, or click the next box yourself.</source>
        <extracomment>The instruction line while the program works steps of the problem itself.</extracomment>
        <translation>Pulsa F2 otra vez o haz clic tú en la siguiente casilla.</translation>
    </message>
    <message>
        <source>That is how it is done.</source>
        <extracomment>The feedback line once the program has worked the last step.</extracomment>
        <translation>Así se hace.</translation>
    </message>
    <message>
        <source>Click &apos;%1&apos; and try one yourself.</source>
        <extracomment>The instruction line once the program has worked the last step. %1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Haz clic en «%1» y prueba tú con otra.</translation>
    </message>
    <message>
        <source>That is how it is done. Click &apos;%1&apos; and try one yourself: part of it is done for you.</source>
        <extracomment>%1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Así se hace. Haz clic en «%1» y prueba tú: una parte ya estará hecha.</translation>
    </message>
    <message>
        <source>The two rows are done for you. Add them up, from the ones.</source>
        <translation>Las dos filas ya están hechas. Súmalas, empezando por las unidades.</translation>
    </message>
    <message>
        <source>The first row is done for you. Work the second row, then add them up.</source>
        <translation>La primera fila ya está hecha. Haz la segunda y luego súmalas.</translation>
    </message>
    <message>
        <source>This box is already done for you.</source>
        <translation>Esta casilla ya está rellena.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, más el %4 que me llevaba = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried = %4</source>
        <translation>%1 + %2, más el %3 que me llevaba = %4</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried = %3</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, más el %2 que me llevaba = %3</translation>
    </message>
</context>
<context>
    <name>SlipText</name>
    <message>
        <source>One digit in this problem is a slip.</source>
        <translation>Una cifra de esta operación está mal.</translation>
    </message>
    <message>
        <source>Click the digit where it happened.</source>
        <translation>Haz clic en la cifra equivocada.</translation>
    </message>
    <message>
        <source>The slip is in the first row.</source>
        <translation>El error está en el primer producto parcial.</translation>
    </message>
    <message>
        <source>The slip is in the second row.</source>
        <translation>El error está en el segundo producto parcial.</translation>
    </message>
    <message>
        <source>The slip is in the answer.</source>
        <translation>El error está en el resultado.</translation>
    </message>
    <message>
        <source>The slip is in %1.</source>
        <extracomment>%1 is a place such as &quot;the tens of the first row&quot;.</extracomment>
        <translation>El error está en %1.</translation>
    </message>
    <message>
        <source>That digit is wrong, but only because of an earlier slip. Look before it.</source>
        <translation>Esta cifra está mal, pero solo por un error anterior. Mira antes.</translation>
    </message>
    <message>
        <source>The slip was here. %1</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1 is carried.&quot;</extracomment>
        <translation>Aquí estaba el error. %1</translation>
    </message>
    <message>
        <source>This box holds %1.</source>
        <extracomment>Said as an answer box gets the focus; %1 is the digit in it.</extracomment>
        <translation>En esta casilla hay un %1.</translation>
    </message>
    <message>
        <source>That was the carry left out: %1.</source>
        <extracomment>Each naming says what the slip was, a classmate&apos;s and not the learner&apos;s, in a sentence of its own; %1 is the step worked out, e.g. &quot;4 × 2 + 1 = 9&quot;.</extracomment>
        <translation>Aquí se olvidó la llevada: %1.</translation>
    </message>
    <message>
        <source>That was the carry written instead of the digit: %1.</source>
        <translation>Aquí se escribió la llevada en lugar de la cifra: %1.</translation>
    </message>
    <message>
        <source>That was the carry added before multiplying: %1.</source>
        <translation>Aquí se sumó la llevada antes de multiplicar: %1.</translation>
    </message>
    <message>
        <source>That was the other row&apos;s multiplier digit: %1.</source>
        <translation>Aquí se multiplicó por la cifra de la otra fila: %1.</translation>
    </message>
    <message>
        <source>That was a slip in the times table: %1.</source>
        <translation>Era un error de las tablas: %1.</translation>
    </message>
    <message>
        <source>That was a row left out of the sum: %1.</source>
        <translation>Aquí se olvidó una fila al sumar: %1.</translation>
    </message>
    <message>
        <source>That was a slip.</source>
        <translation>Era un error.</translation>
    </message>
    <message>
        <source>That was a slip: %1.</source>
        <translation>Era un error: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left. This column holds only the %1.</source>
        <extracomment>%1 is the one digit that stands in the column.</extracomment>
        <translation>Aquí se tomó una cifra de la columna de la izquierda. En esta columna solo está el %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right. This column holds only the %1.</source>
        <translation>Aquí se tomó una cifra de la columna de la derecha. En esta columna solo está el %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left: %1.</source>
        <extracomment>The left and the right as the learner sees the worksheet; %1 is the step worked out.</extracomment>
        <translation>Aquí se tomó una cifra de la columna de la izquierda: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right: %1.</source>
        <translation>Aquí se tomó una cifra de la columna de la derecha: %1.</translation>
    </message>
</context>
<context>
    <name>TKarvelf1</name>
    <message>
        <source>feedback on your last move</source>
        <translation>respuesta a tu último paso</translation>
    </message>
    <message>
        <source>what to do next</source>
        <translation>lo que tienes que hacer ahora</translation>
    </message>
    <message>
        <source>your score</source>
        <translation>tus puntos</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>signo de multiplicar</translation>
    </message>
    <message>
        <source>copyright notice</source>
        <translation>aviso de copyright</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>raya bajo el multiplicador</translation>
    </message>
    <message>
        <source>rule under the second row</source>
        <translation>raya bajo la segunda fila</translation>
    </message>
    <message>
        <source>multiplicand, hundreds digit</source>
        <translation>multiplicando, cifra de las centenas</translation>
    </message>
    <message>
        <source>a digit of the problem</source>
        <translation>una cifra de la operación</translation>
    </message>
    <message>
        <source>multiplicand, tens digit</source>
        <translation>multiplicando, cifra de las decenas</translation>
    </message>
    <message>
        <source>multiplicand, units digit</source>
        <translation>multiplicando, cifra de las unidades</translation>
    </message>
    <message>
        <source>multiplier, tens digit</source>
        <translation>multiplicador, cifra de las decenas</translation>
    </message>
    <message>
        <source>multiplier, units digit</source>
        <translation>multiplicador, cifra de las unidades</translation>
    </message>
    <message>
        <source>first row, hundreds digit</source>
        <translation>primera fila, cifra de las centenas</translation>
    </message>
    <message>
        <source>first row, tens digit</source>
        <translation>primera fila, cifra de las decenas</translation>
    </message>
    <message>
        <source>first row, units digit</source>
        <translation>primera fila, cifra de las unidades</translation>
    </message>
    <message>
        <source>second row, thousands digit</source>
        <translation>segunda fila, cifra de las unidades de millar</translation>
    </message>
    <message>
        <source>second row, hundreds digit</source>
        <translation>segunda fila, cifra de las centenas</translation>
    </message>
    <message>
        <source>second row, tens digit</source>
        <translation>segunda fila, cifra de las decenas</translation>
    </message>
    <message>
        <source>answer, thousands digit</source>
        <translation>resultado, cifra de las unidades de millar</translation>
    </message>
    <message>
        <source>answer, hundreds digit</source>
        <translation>resultado, cifra de las centenas</translation>
    </message>
    <message>
        <source>answer, tens digit</source>
        <translation>resultado, cifra de las decenas</translation>
    </message>
    <message>
        <source>answer, units digit</source>
        <translation>resultado, cifra de las unidades</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! 
(Please tell me if you find bugs!)

Written by the Karvel authors, November 2012 and December 2026.

Other freeware, shareware is available at...

https://karvel.example.org/

The authors&apos; contact details are to be found at that address.</source>
        <translation>Este programa todavía no está terminado... ¡pero funciona!
(¡Avísanos si encuentras errores!)

Escrito por los autores de Karvel, noviembre de 2012 y diciembre de 2026.

Hay más programas gratuitos en...

https://karvel.example.org/

Allí también encontrarás cómo escribir a los autores.</translation>
    </message>
    <message>
        <source>About Karvel</source>
        <translation>Acerca de Karvel</translation>
    </message>
    <message>
        <source>information about Karvel; its button, or About Karvel again, closes it</source>
        <translation>información sobre Karvel; su botón, o «Acerca de Karvel» otra vez, la cierra</translation>
    </message>
    <message>
        <source>Close this information panel</source>
        <translation>Cerrar esta información</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nueva operación</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Karvel: long multiplication practice, version %1</source>
        <extracomment>%1 is the version, a date; it ends the title.</extracomment>
        <translation>Karvel: practica la multiplicación, versión %1</translation>
    </message>
    <message>
        <source>More drills and their source: karvel.example.org</source>
        <translation>Más ejercicios y su código: karvel.example.org</translation>
    </message>
    <message>
        <source>Karvel, Version: %1</source>
        <translation>Karvel, versión: %1</translation>
    </message>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>¡Hola! Vamos a practicar la multiplicación.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Haz clic en la primera casilla que hay que rellenar.</translation>
    </message>
    <message>
        <source>Copyright (c) 2012-2026 the Karvel authors</source>
        <translation>Copyright (c) 2012-2026 los autores de Karvel</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Un momento, por favor...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Me está costando encontrar una buena operación para ti. Pulsa «Aceptar» y seguiré buscando. Perdona este fallo del programa... ¡intentamos arreglarlo! (Puede que tengas que hacerlo varias veces.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Ahora prueba con esta...</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>%1 is the score, a whole number that can grow past 1000.</extracomment>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>No, lo siento... inténtalo otra vez</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>¡Sí, esa es la casilla!</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Ahora escribe la cifra correcta en esa casilla.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>No, lo siento...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>¡Muy bien, esa es la cifra!</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Haz clic en la siguiente casilla.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>¡Operación terminada! ¡Muy bien!</translation>
    </message>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The ten blanks indent the hint; %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot;.</extracomment>
        <translation>          (Haz clic en «%1» o «%2»)</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit number it is multiplied by.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>a hint for the step you are on</source>
        <translation>una pista para el paso en el que estás</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Enséñame</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place holds a 0</source>
        <translation>esta fila se corre un lugar a la izquierda: en el lugar de las unidades lleva un 0</translation>
    </message>
    <message>
        <source>times</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;×&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>is</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;=&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;+&quot; in a sum such as &quot;9 + 1&quot;.</extracomment>
        <translation>más</translation>
    </message>
    <message>
        <source>Press F1 for a hint, F2 to see how it is done, F3 to find a slip</source>
        <translation>Pulsa F1 para tener una pista, F2 para ver cómo se hace y F3 para buscar un error</translation>
    </message>
    <message>
        <source>click this box when it is the one to work next, then type its digit; F1 gives a hint, F2 shows how it is done, F3 brings a problem with one slip to find</source>
        <translation>haz clic en esta casilla cuando le toque, y luego escribe su cifra; F1 da una pista, F2 enseña cómo se hace, F3 trae una operación con un error que encontrar</translation>
    </message>
    <message>
        <source>Find the slip</source>
        <translation>Encuentra el error</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place is marked with a dot</source>
        <translation>esta fila se corre un lugar a la izquierda: el lugar de las unidades lleva un puntito</translation>
    </message>
    <message>
        <source>rule under the problem</source>
        <translation>raya debajo de la operación</translation>
    </message>
    <message>
        <source>first row, thousands digit</source>
        <translation>primera fila, cifra de las unidades de millar</translation>
    </message>
    <message>
        <source>second row, units digit</source>
        <translation>segunda fila, cifra de las unidades</translation>
    </message>
</context>
</TS>
