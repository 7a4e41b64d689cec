<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>HintText</name>
    <message>
        <source>the ones of the first row</source>
        <translation>as unidades da primeira linha</translation>
    </message>
    <message>
        <source>the tens of the first row</source>
        <translation>as dezenas da primeira linha</translation>
    </message>
    <message>
        <source>the hundreds of the first row</source>
        <translation>as centenas da primeira linha</translation>
    </message>
    <message>
        <source>the tens of the second row</source>
        <translation>as dezenas da segunda linha</translation>
    </message>
    <message>
        <source>the hundreds of the second row</source>
        <translation>as centenas da segunda linha</translation>
    </message>
    <message>
        <source>the thousands of the second row</source>
        <translation>as unidades de milhar da segunda linha</translation>
    </message>
    <message>
        <source>the ones of the answer</source>
        <translation>as unidades do resultado</translation>
    </message>
    <message>
        <source>the tens of the answer</source>
        <translation>as dezenas do resultado</translation>
    </message>
    <message>
        <source>the hundreds of the answer</source>
        <translation>as centenas do resultado</translation>
    </message>
    <message>
        <source>the thousands of the answer</source>
        <translation>as unidades de milhar do resultado</translation>
    </message>
    <message>
        <source>%1 × %2, plus the %3 you carried</source>
        <translation>%1 × %2, mais o %3 que subiu</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried</source>
        <translation>%1 + %2, mais o %3 que subiu</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, mais o %2 que subiu</translation>
    </message>
    <message>
        <source>only the first row has a digit there</source>
        <translation>só a primeira linha tem algarismo aí</translation>
    </message>
    <message>
        <source>only the second row has a digit there</source>
        <translation>só a segunda linha tem algarismo aí</translation>
    </message>
    <message>
        <source>Next: %1: %2.</source>
        <extracomment>Names the next box and what is worked out there, e.g. &quot;Next: the ones of the first row: 4 × 7.&quot; %1 is a place such as &quot;the ones of the first row&quot;, %2 the work.</extracomment>
        <translation>Agora: %1: %2.</translation>
    </message>
    <message>
        <source>Work out %1 × %2, then add the %3 you carried.</source>
        <translation>Calcule %1 × %2 e depois some o %3 que subiu.</translation>
    </message>
    <message>
        <source>Work out %1 × %2.</source>
        <translation>Calcule %1 × %2.</translation>
    </message>
    <message>
        <source>Work out %1 + %2, then add the %3 you carried.</source>
        <translation>Calcule %1 + %2 e depois some o %3 que subiu.</translation>
    </message>
    <message>
        <source>Work out %1 + %2.</source>
        <translation>Calcule %1 + %2.</translation>
    </message>
    <message>
        <source>Add the %1 you carried to the %2.</source>
        <translation>Some o %1 que subiu ao %2.</translation>
    </message>
    <message>
        <source>Only the first row reaches the ones column: the second row starts under the tens.</source>
        <translation>Só a primeira linha chega à coluna das unidades: a segunda começa embaixo das dezenas.</translation>
    </message>
    <message>
        <source>Only the second row reaches the thousands column: the first row ends at the hundreds.</source>
        <translation>Só a segunda linha chega à coluna das unidades de milhar: a primeira termina nas centenas.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, mais o %4 que subiu = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2, plus the %3 you carried = %4</source>
        <translation>Some a coluna: %1 + %2, mais o %3 que subiu = %4</translation>
    </message>
    <message>
        <source>Add this column: %1 + %2 = %3</source>
        <translation>Some a coluna: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Add this column: %1, plus the %2 you carried = %3</source>
        <translation>Some a coluna: %1, mais o %2 que subiu = %3</translation>
    </message>
    <message>
        <source>Nothing to add in this column. Write %1.</source>
        <translation>Nesta coluna não há nada para somar. Escreva o %1.</translation>
    </message>
    <message>
        <source>%1. Write %2 and carry %3.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;.</extracomment>
        <translation>%1. Escreva o %2 e vai %3.</translation>
    </message>
    <message>
        <source>%1. Write %2.</source>
        <translation>%1. Escreva o %2.</translation>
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
        <translation>Nesta coluna não há nada para somar. Clique no quadradinho e digite o %1 no lugar do seu.</translation>
    </message>
    <message>
        <source>%1 = %2. Carry %3. Click the box and type %4. It replaces yours.</source>
        <extracomment>%1 is a sum such as &quot;3 × 7 + 6&quot;, %2 its result; %4 is the digit to type.</extracomment>
        <translation>%1 = %2. Vai %3. Clique no quadradinho e digite o %4 no lugar do seu.</translation>
    </message>
    <message>
        <source>%1 = %2. Click the box and type %3. It replaces yours.</source>
        <translation>%1 = %2. Clique no quadradinho e digite o %3 no lugar do seu.</translation>
    </message>
    <message>
        <source>You wrote %1. That is multiplying by %2, but this row is multiplied by %3.</source>
        <translation>Você escreveu %1. Isso é vezes %2, mas esta linha é vezes %3.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row starts one column further left, so its %2 is not in this column.</source>
        <translation>Você escreveu %1. A segunda linha começa uma coluna mais à esquerda: o %2 dela não fica aqui.</translation>
    </message>
    <message>
        <source>You wrote %1. The %2 in this sum belongs to the next column.</source>
        <translation>Você escreveu %1. O %2 desta soma é da coluna do lado.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it too.</source>
        <translation>Você escreveu %1. Isso é só o %2 da primeira linha. Some também o %3 embaixo dele.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it too.</source>
        <translation>Você escreveu %1. Isso é só o %2 da segunda linha. Some também o %3 em cima dele.</translation>
    </message>
    <message>
        <source>You wrote %1. Check %2 × %3 again.</source>
        <translation>Você escreveu %1. Confira de novo %2 × %3.</translation>
    </message>
    <message>
        <source>You wrote %1. A box takes one digit only.</source>
        <translation>Você escreveu %1. No quadradinho cabe um algarismo só.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the whole result: the box takes its ones, and the tens are carried.</source>
        <translation>Você escreveu %1. Isso é o resultado inteiro: no quadradinho fica a unidade, e a dezena sobe.</translation>
    </message>
    <message>
        <source>You wrote %1. Look again: %2.</source>
        <extracomment>%2 is the work, e.g. &quot;4 × 7, plus the 2 you carried&quot;.</extracomment>
        <translation>Você escreveu %1. Olhe de novo: %2.</translation>
    </message>
    <message>
        <source>This problem is done. Click &apos;%1&apos; for a new one.</source>
        <translation>Esta conta acabou. Clique em “%1” para fazer outra.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint, or F2 to see how it is done.</source>
        <translation>Empacou? Aperte F1 para ganhar uma dica, ou F2 para ver como se faz.</translation>
    </message>
    <message>
        <source>the thousands of the first row</source>
        <translation>as unidades de milhar da primeira linha</translation>
    </message>
    <message>
        <source>the ones of the second row</source>
        <translation>as unidades da segunda linha</translation>
    </message>
    <message>
        <source>Only the first row reaches the thousands column: the second row is shifted one place to the right.</source>
        <translation>Só a primeira linha chega à coluna das unidades de milhar: a segunda anda uma casa para a direita.</translation>
    </message>
    <message>
        <source>Only the second row reaches the ones column: it is shifted one place to the right.</source>
        <translation>Só a segunda linha chega à coluna das unidades: ela anda uma casa para a direita.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so this row starts under the tens.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, e.g. &quot;The 3 of 38 stands for 30, so this row starts under the tens.&quot; %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>O %1 de %2 vale %3, por isso esta linha começa embaixo das dezenas.</translation>
    </message>
    <message>
        <source>You wrote %1. You left out the %2 you carried.</source>
        <translation>Você escreveu %1. Você esqueceu o %2 que subiu.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the carry. The box takes the ones digit of your working.</source>
        <extracomment>&quot;your working&quot; is the step&apos;s whole result, e.g. 24 of 3 × 8; it must not be named like the answer row.</extracomment>
        <translation>Você escreveu %1. Isso é o que sobe. No quadradinho fica a unidade da sua conta.</translation>
    </message>
    <message>
        <source>You wrote %1. It looks as if you added the %2 before multiplying. Work out %3 × %4 first, then add the %2.</source>
        <extracomment>Adding the carry %2 first gives the same as multiplying it too; either may be said.</extracomment>
        <translation>Você escreveu %1. Você somou o %2 que subiu antes da hora. Calcule %3 × %4 e depois some o %2.</translation>
    </message>
    <message>
        <source>You wrote %1. That %2 stands in the next column.</source>
        <translation>Você escreveu %1. Esse %2 está na coluna do lado.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the first row&apos;s %2 plus the %3 you carried. Add the %4 under it too.</source>
        <translation>Você escreveu %1. Isso é o %2 da primeira linha mais o %3 que subiu. Some também o %4 embaixo dele.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the first row&apos;s %2. Add the %3 under it and the %4 you carried too.</source>
        <translation>Você escreveu %1. Isso é só o %2 da primeira linha. Some também o %3 embaixo dele e o %4 que subiu.</translation>
    </message>
    <message>
        <source>You wrote %1. That is the second row&apos;s %2 plus the %3 you carried. Add the %4 above it too.</source>
        <translation>Você escreveu %1. Isso é o %2 da segunda linha mais o %3 que subiu. Some também o %4 em cima dele.</translation>
    </message>
    <message>
        <source>You wrote %1. That is only the second row&apos;s %2. Add the %3 above it and the %4 you carried too.</source>
        <translation>Você escreveu %1. Isso é só o %2 da segunda linha. Some também o %3 em cima dele e o %4 que subiu.</translation>
    </message>
    <message>
        <source>You wrote %1. The second row is shifted one place to the right, so its %2 is not in this column.</source>
        <translation>Você escreveu %1. A segunda linha anda uma casa para a direita: o %2 dela não fica aqui.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a 0 holds the ones place.</source>
        <extracomment>Said at the first step of the row that multiplies by the tens digit, on a worksheet that writes a 0 in that row&apos;s ones, e.g. &quot;The 3 of 38 stands for 30, so a 0 holds the ones place.&quot; It says why the 0 is there, in the words said as it is written. %1 is the multiplier&apos;s tens digit, %2 the multiplier, %3 the tens digit&apos;s value.</extracomment>
        <translation>O %1 de %2 vale %3, por isso um 0 fica nas unidades.</translation>
    </message>
    <message>
        <source>The %1 of %2 stands for %3, so a dot keeps the ones place.</source>
        <extracomment>As above, on a worksheet that marks that row&apos;s empty ones place with a dot.</extracomment>
        <translation>O %1 de %2 vale %3, por isso um ponto marca as unidades.</translation>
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
        <translation>Treino da conta de multiplicar</translation>
    </message>
    <message>
        <source>Practise written long multiplication step by step, box by box</source>
        <translation>Treine a conta de multiplicar passo a passo, quadradinho por quadradinho</translation>
    </message>
    <message>
        <source>multiplication;arithmetic;maths;math;school;times;</source>
        <translation>multiplicação;multiplicar;conta;matemática;escola;vezes;</translation>
    </message>
    <message>
        <source>Practise written long multiplication</source>
        <translation>Treine a conta de multiplicar</translation>
    </message>
    <message>
        <source>Karvel is a drill for written long multiplication: a three-digit number times a two-digit number, laid out as digit boxes the way it is taught on paper, with the two partial products and the answer beneath a rule.</source>
        <translation>Karvel é um treino da conta de multiplicar armada: um número de três algarismos vezes um de dois algarismos, montado em quadradinhos do jeito que se aprende no papel, com os dois produtos parciais e o resultado embaixo de um traço.</translation>
    </message>
    <message>
        <source>The learner clicks the box that ought to be done next, then types its digit. Right choices and right digits raise the score, wrong ones lower it, and two message lines say what happened and what to do next, until the problem is completed and a new one can be drawn.</source>
        <translation>O aluno clica no quadradinho que vem a seguir e depois digita o algarismo. Quadradinhos e algarismos certos dão pontos, os errados tiram pontos, e duas linhas de mensagem dizem o que aconteceu e o que fazer agora, até a conta terminar e uma nova poder começar.</translation>
    </message>
    <message>
        <source>A new problem, waiting for the first box to be chosen</source>
        <translation>Uma conta nova, esperando a escolha do primeiro quadradinho</translation>
    </message>
    <message>
        <source>Stuck? F1 gives a hint: which box comes next and what is worked out in it, what a wrong digit looks like and how to put it right, and at last the working itself. Asking costs nothing, but a move the hint gave away earns no points.</source>
        <translation>Empacou? F1 dá uma dica: qual quadradinho vem agora e que conta se faz nele, de onde veio um algarismo errado e como corrigir, e por fim a conta inteira. Pedir não custa nada, mas o que a dica entregou não vale pontos.</translation>
    </message>
    <message>
        <source>Never seen the method? F2 shows it: each press works the next step in its box, in a colour of its own, and says the working, without touching the score. After a problem shown to its end the next ones come part-done: first both rows are given and the learner adds them up, then only the first row, then whole problems again.</source>
        <translation>Nunca viu o método? F2 mostra: cada toque faz o passo seguinte no quadradinho dele, numa cor só dele, e diz a conta, sem mexer nos pontos. Depois de uma conta mostrada até o fim, as próximas já vêm em parte prontas: primeiro com os dois produtos parciais, que o aluno só precisa somar, depois só com o primeiro, e depois contas inteiras de novo.</translation>
    </message>
    <message>
        <source>The worksheet follows the learner&apos;s school, by the language Karvel shows: in German the two numbers stand on one line and the row of the multiplier&apos;s tens is worked first, ending under them; French, Italian and Dutch worksheets write a 0 in the place the shifted row leaves empty, Spanish ones a dot. The option --worksheet picks a school&apos;s worksheet whatever the language.</source>
        <translation>A folha segue a escola da criança, pelo idioma do Karvel: em alemão os dois números ficam numa linha só e primeiro se faz a linha das dezenas do multiplicador, que termina embaixo delas; as folhas francesas, italianas e holandesas escrevem um 0 na casa que a linha deslocada deixa vazia, as espanholas um ponto. A opção --worksheet escolhe a folha de uma escola, seja qual for o idioma.</translation>
    </message>
    <message>
        <source>The German worksheet: the numbers on one line, the upper row under the tens</source>
        <translation>A folha alemã: os números numa linha, a linha de cima embaixo das dezenas</translation>
    </message>
</context>
<context>
    <name>ShowText</name>
    <message>
        <source>Nothing to add in this column, so %1 goes in the box.</source>
        <extracomment>A column of the sum with one digit in it and no carry; %1 is that digit.</extracomment>
        <translation>Nesta coluna não há nada para somar, então escrevo o %1.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box, %3 is carried.</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 7 = 28, plus the 2 you carried = 30&quot;; %2 is the digit the program writes in the box, %3 the carry it passes on to the next column.</extracomment>
        <translation>%1. Escrevo o %2 e vai %3.</translation>
    </message>
    <message>
        <source>%1. %2 goes in the box.</source>
        <translation>%1. Escrevo o %2.</translation>
    </message>
    <message>
        <source>Watch how I do it.</source>
        <extracomment>The feedback line while the program works steps of the problem itself.</extracomment>
        <translation>Veja como eu faço.</translation>
    </message>
    <message>
        <source>Press F2 again, or click the next box yourself.</source>
        <extracomment>The instruction line while the program works steps of the problem itself.</extracomment>
        <translation>Aperte F2, ou clique você no próximo quadradinho.</translation>
    </message>
    <message>
        <source>That is how it is done.</source>
        <extracomment>The feedback line once the program has worked the last step.</extracomment>
        <translation>É assim que se faz.</translation>
    </message>
    <message>
        <source>Click &apos;%1&apos; and try one yourself.</source>
        <extracomment>The instruction line once the program has worked the last step. %1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>Clique em “%1” e tente uma sozinho.</translation>
    </message>
    <message>
        <source>That is how it is done. Click &apos;%1&apos; and try one yourself: part of it is done for you.</source>
        <extracomment>%1 is the menu item &quot;New problem&quot;.</extracomment>
        <translation>É assim que se faz. Clique em “%1” e agora é a sua vez: uma parte já vem pronta.</translation>
    </message>
    <message>
        <source>The two rows are done for you. Add them up, from the ones.</source>
        <translation>As duas linhas já estão prontas. Some as duas, começando pelas unidades.</translation>
    </message>
    <message>
        <source>The first row is done for you. Work the second row, then add them up.</source>
        <translation>A primeira linha já está pronta. Faça a segunda e depois some as duas.</translation>
    </message>
    <message>
        <source>This box is already done for you.</source>
        <translation>Este quadradinho já está preenchido.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, plus the %4 you carried = %5</source>
        <translation>%1 × %2 = %3, mais o %4 que subiu = %5</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2, plus the %3 you carried = %4</source>
        <translation>%1 + %2, mais o %3 que subiu = %4</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1, plus the %2 you carried = %3</source>
        <extracomment>The only digit in a column of the sum, and the carry that came in.</extracomment>
        <translation>%1, mais o %2 que subiu = %3</translation>
    </message>
</context>
<context>
    <name>SlipText</name>
    <message>
        <source>One digit in this problem is a slip.</source>
        <translation>Um algarismo desta conta está errado.</translation>
    </message>
    <message>
        <source>Click the digit where it happened.</source>
        <translation>Clique no algarismo errado.</translation>
    </message>
    <message>
        <source>The slip is in the first row.</source>
        <translation>O erro está no primeiro produto parcial.</translation>
    </message>
    <message>
        <source>The slip is in the second row.</source>
        <translation>O erro está no segundo produto parcial.</translation>
    </message>
    <message>
        <source>The slip is in the answer.</source>
        <translation>O erro está no resultado.</translation>
    </message>
    <message>
        <source>The slip is in %1.</source>
        <extracomment>%1 is a place such as &quot;the tens of the first row&quot;.</extracomment>
        <translation>O erro está aqui: %1.</translation>
    </message>
    <message>
        <source>That digit is wrong, but only because of an earlier slip. Look before it.</source>
        <translation>Este algarismo está errado, mas só por causa de um erro anterior. Olhe antes dele.</translation>
    </message>
    <message>
        <source>The slip was here. %1</source>
        <extracomment>%1 is the working, e.g. &quot;4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1 is carried.&quot;</extracomment>
        <translation>O erro estava aqui. %1</translation>
    </message>
    <message>
        <source>This box holds %1.</source>
        <extracomment>Said as an answer box gets the focus; %1 is the digit in it.</extracomment>
        <translation>Neste quadradinho está o %1.</translation>
    </message>
    <message>
        <source>That was the carry left out: %1.</source>
        <extracomment>Each naming says what the slip was, a classmate&apos;s and not the learner&apos;s, in a sentence of its own; %1 is the step worked out, e.g. &quot;4 × 2 + 1 = 9&quot;.</extracomment>
        <translation>Aqui o “vai um” foi esquecido: %1.</translation>
    </message>
    <message>
        <source>That was the carry written instead of the digit: %1.</source>
        <translation>Aqui o “vai um” foi escrito no lugar do algarismo: %1.</translation>
    </message>
    <message>
        <source>That was the carry added before multiplying: %1.</source>
        <translation>Aqui o “vai um” foi somado antes de multiplicar: %1.</translation>
    </message>
    <message>
        <source>That was the other row&apos;s multiplier digit: %1.</source>
        <translation>Aqui se multiplicou pelo algarismo da outra linha: %1.</translation>
    </message>
    <message>
        <source>That was a slip in the times table: %1.</source>
        <translation>Foi um erro de tabuada: %1.</translation>
    </message>
    <message>
        <source>That was a row left out of the sum: %1.</source>
        <translation>Aqui uma linha foi esquecida na soma: %1.</translation>
    </message>
    <message>
        <source>That was a slip.</source>
        <translation>Foi um erro.</translation>
    </message>
    <message>
        <source>That was a slip: %1.</source>
        <translation>Foi um erro: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left. This column holds only the %1.</source>
        <extracomment>%1 is the one digit that stands in the column.</extracomment>
        <translation>Aqui um algarismo veio da coluna da esquerda. Nesta coluna só está o %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right. This column holds only the %1.</source>
        <translation>Aqui um algarismo veio da coluna da direita. Nesta coluna só está o %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the left: %1.</source>
        <extracomment>The left and the right as the learner sees the worksheet; %1 is the step worked out.</extracomment>
        <translation>Aqui um algarismo veio da coluna da esquerda: %1.</translation>
    </message>
    <message>
        <source>That was a digit from the column to the right: %1.</source>
        <translation>Aqui um algarismo veio da coluna da direita: %1.</translation>
    </message>
</context>
<context>
    <name>TKarvelf1</name>
    <message>
        <source>feedback on your last move</source>
        <translation>resposta ao seu último passo</translation>
    </message>
    <message>
        <source>what to do next</source>
        <translation>o que fazer agora</translation>
    </message>
    <message>
        <source>your score</source>
        <translation>seus pontos</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>sinal de vezes</translation>
    </message>
    <message>
        <source>copyright notice</source>
        <translation>aviso de direitos autorais</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>traço embaixo do segundo fator</translation>
    </message>
    <message>
        <source>rule under the second row</source>
        <translation>traço embaixo da segunda linha</translation>
    </message>
    <message>
        <source>multiplicand, hundreds digit</source>
        <translation>primeiro fator, algarismo das centenas</translation>
    </message>
    <message>
        <source>a digit of the problem</source>
        <translation>um algarismo da conta</translation>
    </message>
    <message>
        <source>multiplicand, tens digit</source>
        <translation>primeiro fator, algarismo das dezenas</translation>
    </message>
    <message>
        <source>multiplicand, units digit</source>
        <translation>primeiro fator, algarismo das unidades</translation>
    </message>
    <message>
        <source>multiplier, tens digit</source>
        <translation>segundo fator, algarismo das dezenas</translation>
    </message>
    <message>
        <source>multiplier, units digit</source>
        <translation>segundo fator, algarismo das unidades</translation>
    </message>
    <message>
        <source>first row, hundreds digit</source>
        <translation>primeira linha, algarismo das centenas</translation>
    </message>
    <message>
        <source>first row, tens digit</source>
        <translation>primeira linha, algarismo das dezenas</translation>
    </message>
    <message>
        <source>first row, units digit</source>
        <translation>primeira linha, algarismo das unidades</translation>
    </message>
    <message>
        <source>second row, thousands digit</source>
        <translation>segunda linha, algarismo das unidades de milhar</translation>
    </message>
    <message>
        <source>second row, hundreds digit</source>
        <translation>segunda linha, algarismo das centenas</translation>
    </message>
    <message>
        <source>second row, tens digit</source>
        <translation>segunda linha, algarismo das dezenas</translation>
    </message>
    <message>
        <source>answer, thousands digit</source>
        <translation>resultado, algarismo das unidades de milhar</translation>
    </message>
    <message>
        <source>answer, hundreds digit</source>
        <translation>resultado, algarismo das centenas</translation>
    </message>
    <message>
        <source>answer, tens digit</source>
        <translation>resultado, algarismo das dezenas</translation>
    </message>
    <message>
        <source>answer, units digit</source>
        <translation>resultado, algarismo das unidades</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! 
(Please tell me if you find bugs!)

Written by the Karvel authors, November 2012 and December 2026.

Other freeware, shareware is available at...

https://karvel.example.org/

The authors&apos; contact details are to be found at that address.</source>
        <translation>Este programa ainda não está pronto... mas funciona!!
(Conte para a gente se achar algum erro!)

Escrito pelos autores do Karvel, novembro de 2012 e dezembro de 2026.

Outros programas gratuitos estão em...

https://karvel.example.org/

Lá você também descobre como falar com os autores.</translation>
    </message>
    <message>
        <source>About Karvel</source>
        <translation>Sobre o Karvel</translation>
    </message>
    <message>
        <source>information about Karvel; its button, or About Karvel again, closes it</source>
        <translation>informações sobre o Karvel; o botão, ou “Sobre o Karvel” de novo, fecha este painel</translation>
    </message>
    <message>
        <source>Close this information panel</source>
        <translation>Fechar estas informações</translation>
    </message>
    <message>
        <source>New problem</source>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Karvel: long multiplication practice, version %1</source>
        <extracomment>%1 is the version, a date; it ends the title.</extracomment>
        <translation>Karvel: conta de multiplicar, versão %1</translation>
    </message>
    <message>
        <source>More drills and their source: karvel.example.org</source>
        <translation>Mais exercícios e seu código: karvel.example.org</translation>
    </message>
    <message>
        <source>Karvel, Version: %1</source>
        <translation>Karvel, versão: %1</translation>
    </message>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Olá! Vamos treinar a conta de multiplicar.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Clique no quadradinho que vem primeiro.</translation>
    </message>
    <message>
        <source>Copyright (c) 2012-2026 the Karvel authors</source>
        <translation>Copyright (c) 2012-2026 os autores do Karvel</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Um momento, por favor...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Estou com dificuldade para achar uma boa conta para você. Aperte “OK” e eu procuro mais um pouco. Desculpe, é um defeito do programa... estamos tentando corrigir! (Talvez você precise fazer isso várias vezes.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Agora tente esta...</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>%1 is the score, a whole number that can grow past 1000.</extracomment>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Não, que pena... tente de novo</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Isso, é esse quadradinho!</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Agora digite o algarismo certo no quadradinho.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Não, que pena...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Muito bem, o algarismo está certo!</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Clique no quadradinho que vem a seguir.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Conta terminada! Muito bem!</translation>
    </message>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The ten blanks indent the hint; %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot;.</extracomment>
        <translation>          (Clique em “%1” ou “%2”)</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit number it is multiplied by.</extracomment>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>a hint for the step you are on</source>
        <translation>uma dica para o passo em que você está</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Mostre como</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place holds a 0</source>
        <translation>esta linha anda uma casa para a esquerda: na casa das unidades fica um 0</translation>
    </message>
    <message>
        <source>times</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;×&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <source>is</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;=&quot; in a working such as &quot;7 × 2 = 14&quot;.</extracomment>
        <translation>é igual a</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>sign</comment>
        <extracomment>How a screen reader says &quot;+&quot; in a sum such as &quot;9 + 1&quot;.</extracomment>
        <translation>mais</translation>
    </message>
    <message>
        <source>Press F1 for a hint, F2 to see how it is done, F3 to find a slip</source>
        <translation>Aperte F1 para ganhar uma dica, F2 para ver como se faz, F3 para achar um erro</translation>
    </message>
    <message>
        <source>click this box when it is the one to work next, then type its digit; F1 gives a hint, F2 shows how it is done, F3 brings a problem with one slip to find</source>
        <translation>clique neste quadradinho quando for a vez dele, depois digite o algarismo; F1 dá uma dica, F2 mostra como se faz, F3 traz uma conta com um erro para achar</translation>
    </message>
    <message>
        <source>Find the slip</source>
        <translation>Ache o erro</translation>
    </message>
    <message>
        <source>this row is shifted one place to the left: its ones place is marked with a dot</source>
        <translation>esta linha anda uma casa para a esquerda: a casa das unidades tem um ponto</translation>
    </message>
    <message>
        <source>rule under the problem</source>
        <translation>traço embaixo da conta</translation>
    </message>
    <message>
        <source>first row, thousands digit</source>
        <translation>primeira linha, algarismo das unidades de milhar</translation>
    </message>
    <message>
        <source>second row, units digit</source>
        <translation>segunda linha, algarismo das unidades</translation>
    </message>
</context>
</TS>
