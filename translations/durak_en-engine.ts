<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AdviceWords</name>
    <message>
        <source>Подсказка: нажать %1.</source>
        <translation>Hint: press %1.</translation>
    </message>
    <message>
        <source>Подсказка: %1, ходить.</source>
        <translation>Hint: %1, lead.</translation>
    </message>
    <message>
        <source>Подсказка: %1, подкинуть.</source>
        <translation>Hint: %1, throw in.</translation>
    </message>
    <message>
        <source>Подсказка: %1, перевести.</source>
        <translation>Hint: %1, transfer.</translation>
    </message>
    <message>
        <source>Подсказка: %1, покрыть %2.</source>
        <translation>Hint: %1, cover %2.</translation>
    </message>
    <message>
        <source>Подсказка: %1, покрыть.</source>
        <translation>Hint: %1, cover.</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>БИТО</source>
        <translation>DONE</translation>
    </message>
    <message>
        <source>БЕРУ</source>
        <translation>TAKE</translation>
    </message>
    <message>
        <source>БЕРИ</source>
        <translation>TAKE IT</translation>
    </message>
</context>
<context>
    <name>CardAccusative</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>CardInstrumental</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>шестёркой</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёркой</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёркой</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девяткой</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десяткой</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валетом</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>дамой</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>королём</source>
        <translation>king</translation>
    </message>
    <message>
        <source>тузом</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>CardNominative</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>пик</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>CardShort</name>
    <message>
        <source>В</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Д</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>К</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>«%1» — это папка, а не файл истории</source>
        <translation>“%1” is a folder, not a history file</translation>
    </message>
    <message>
        <source>не удалось прочитать файл истории «%1»: %2</source>
        <translation>could not read the history file “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1
%2</source>
        <translation>Could not write the file %1
%2</translation>
    </message>
    <message>
        <source>файл занят другой копией игры</source>
        <translation>the file is in use by another copy of the game</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Начать новую игру?</source>
        <translation>Start a new game?</translation>
    </message>
    <message>
        <source>Вы ходите первым.</source>
        <translation>You lead first.</translation>
    </message>
    <message>
        <source>Компьютер ходит первым.</source>
        <translation>The computer leads first.</translation>
    </message>
    <message>
        <source>Р о з ы г р ы ш .</source>
        <translation>D r a w .</translation>
    </message>
    <message>
        <source>Компьютер выиграл.</source>
        <translation>The computer won.</translation>
    </message>
    <message>
        <source>В Ы   п о б е д и л и !</source>
        <translation>Y O U   w o n !</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>запись пуста</source>
        <translation>the record is empty</translation>
    </message>
    <message>
        <source>непонятный %1</source>
        <translation>unexpected %1</translation>
    </message>
    <message>
        <source>знак «%1»</source>
        <translation>character “%1”</translation>
    </message>
    <message>
        <source>знак с кодом 0x%1</source>
        <translation>character with code 0x%1</translation>
    </message>
    <message>
        <source>запись обрывается</source>
        <translation>the record breaks off</translation>
    </message>
    <message>
        <source>%1 вместо «%2»</source>
        <translation>%1 instead of “%2”</translation>
    </message>
    <message>
        <source>%1 не обозначает карту</source>
        <translation>%1 does not stand for a card</translation>
    </message>
    <message>
        <source>%1 не обозначает число карт</source>
        <translation>%1 does not stand for a number of cards</translation>
    </message>
    <message>
        <source>в руке %1 карт, а перечислено больше</source>
        <translation>the hand has %1 cards, but more are listed</translation>
    </message>
    <message>
        <source>в руке %1 карт, а перечислено %2</source>
        <translation>the hand has %1 cards, but %2 are listed</translation>
    </message>
    <message>
        <source>карта %1 встречается дважды</source>
        <translation>card %1 appears twice</translation>
    </message>
    <message>
        <source>в руках и в колоде %1 карт, а не 36</source>
        <translation>the hands and the stock hold %1 cards, not 36</translation>
    </message>
    <message>
        <source>Сдача: козырь %1, в колоде %2</source>
        <translation>Deal: trump %1, %2 in the stock</translation>
    </message>
    <message>
        <source>запись продолжается после конца игры</source>
        <translation>the record goes on after the end of the game</translation>
    </message>
    <message>
        <source>новая раздача, хотя вы не сделали хода</source>
        <translation>a new deal although you have not moved</translation>
    </message>
    <message>
        <source>в руке пропала карта %1</source>
        <translation>card %1 is missing from the hand</translation>
    </message>
    <message>
        <source>карта %1 уже была в игре</source>
        <translation>card %1 has already been in play</translation>
    </message>
    <message>
        <source>карта в руке повторяется</source>
        <translation>a card repeats in the hand</translation>
    </message>
    <message>
        <source>из колоды взято %1, а в ней было %2 и осталось %3</source>
        <translation>%1 drawn from the stock, but it held %2 and %3 are left</translation>
    </message>
    <message>
        <source>Из колоды брать нечего</source>
        <translation>Nothing to draw from the stock</translation>
    </message>
    <message>
        <source>Из колоды: вам %1, компьютеру %2; в колоде %3</source>
        <translation>From the stock: you %1, the computer %2; %3 in the stock</translation>
    </message>
    <message>
        <source>Компьютер не ходит. %1</source>
        <translation>The computer does not lead. %1</translation>
    </message>
    <message>
        <source>бито, хотя %1 не покрыта</source>
        <translation>discarded although %1 is not covered</translation>
    </message>
    <message>
        <source>карта %1 со стола ушла к тому, кто ходил</source>
        <translation>card %1 went from the table to the attacker</translation>
    </message>
    <message>
        <source>отбивавшийся взял со стола не все карты: нет %1</source>
        <translation>the defender did not take all the cards from the table: %1 is missing</translation>
    </message>
    <message>
        <source>Вы берёте</source>
        <translation>You take</translation>
    </message>
    <message>
        <source>Компьютер берёт</source>
        <translation>The computer takes</translation>
    </message>
    <message>
        <source>Бито</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>у вас нет карты %1</source>
        <translation>you do not have the card %1</translation>
    </message>
    <message>
        <source>у компьютера нет карты %1</source>
        <translation>the computer does not have the card %1</translation>
    </message>
    <message>
        <source>ходить должен компьютер</source>
        <translation>the computer must lead</translation>
    </message>
    <message>
        <source>ходить должны вы</source>
        <translation>you must lead</translation>
    </message>
    <message>
        <source>Вы ходите %1</source>
        <translation>You lead %1</translation>
    </message>
    <message>
        <source>Компьютер ходит %1</source>
        <translation>The computer leads %1</translation>
    </message>
    <message>
        <source>на столе уже шесть карт атаки</source>
        <translation>six attack cards are already on the table</translation>
    </message>
    <message>
        <source>%1 нельзя подкинуть: такого достоинства нет на столе</source>
        <translation>%1 cannot be thrown in: no card of this rank is on the table</translation>
    </message>
    <message>
        <source>Вы подкидываете %1</source>
        <translation>You throw in %1</translation>
    </message>
    <message>
        <source>Компьютер подкидывает %1</source>
        <translation>The computer throws in %1</translation>
    </message>
    <message>
        <source>%1 не кроет ни одной открытой карты</source>
        <translation>%1 covers no open card</translation>
    </message>
    <message>
        <source>Вы кроете %1</source>
        <translation>You cover with %1</translation>
    </message>
    <message>
        <source>Компьютер кроет %1</source>
        <translation>The computer covers with %1</translation>
    </message>
    <message>
        <source>Вы переводите %1</source>
        <translation>You transfer %1</translation>
    </message>
    <message>
        <source>Компьютер переводит %1</source>
        <translation>The computer transfers %1</translation>
    </message>
    <message>
        <source>Конец игры: ничья</source>
        <translation>End of the game: a draw</translation>
    </message>
    <message>
        <source>Конец игры: вы победили</source>
        <translation>End of the game: you won</translation>
    </message>
    <message>
        <source>Конец игры: компьютер выиграл</source>
        <translation>End of the game: the computer won</translation>
    </message>
    <message>
        <source>Запись повреждена в знаке %1: %2</source>
        <translation>The record is damaged at character %1: %2</translation>
    </message>
</context>
<context>
    <name>Suits</name>
    <message>
        <source>пики</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>clubs</translation>
    </message>
</context>
<context>
    <name>TableNews</name>
    <message>
        <source>Вы покрыли %1 %2.</source>
        <translation>You covered %1 with %2.</translation>
    </message>
    <message>
        <source>Компьютер покрыл %1 %2.</source>
        <translation>The computer covered %1 with %2.</translation>
    </message>
    <message>
        <source>Вы перевели: %1.</source>
        <translation>You transferred: %1.</translation>
    </message>
    <message>
        <source>Компьютер переводит: %1.</source>
        <translation>The computer transfers: %1.</translation>
    </message>
    <message>
        <source>Вы пошли: %1.</source>
        <translation>You led: %1.</translation>
    </message>
    <message>
        <source>Компьютер ходит: %1.</source>
        <translation>The computer leads: %1.</translation>
    </message>
    <message>
        <source>Вы подкинули: %1.</source>
        <translation>You threw in: %1.</translation>
    </message>
    <message>
        <source>Компьютер подкидывает: %1.</source>
        <translation>The computer throws in: %1.</translation>
    </message>
    <message>
        <source>Вы взяли карты.</source>
        <translation>You took the cards.</translation>
    </message>
    <message>
        <source>Компьютер взял карты.</source>
        <translation>The computer took the cards.</translation>
    </message>
    <message>
        <source>Бито.</source>
        <translation>Discarded.</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Кнопка %1.</source>
        <translation>Button %1.</translation>
    </message>
    <message>
        <source>%1 не покрыт</source>
        <translation>%1 not covered</translation>
    </message>
    <message>
        <source>%1 не покрыта</source>
        <translation>%1 not covered</translation>
    </message>
    <message>
        <source>%1 покрыт %2</source>
        <translation>%1 covered by %2</translation>
    </message>
    <message>
        <source>%1 покрыта %2</source>
        <translation>%1 covered by %2</translation>
    </message>
    <message>
        <source>Вы берёте.</source>
        <translation>You take.</translation>
    </message>
    <message>
        <source>Компьютер берёт. Подкидывайте.</source>
        <translation>The computer takes. Throw in.</translation>
    </message>
    <message>
        <source>Компьютер берёт.</source>
        <translation>The computer takes.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>Ход компьютера.</source>
        <translation>The computer's move.</translation>
    </message>
    <message>
        <source>Отбивайтесь.</source>
        <translation>Defend.</translation>
    </message>
    <message>
        <source>Карты ещё не сданы.</source>
        <translation>The cards are not dealt yet.</translation>
    </message>
    <message>
        <source>Козырь: %1.</source>
        <translation>Trump: %1.</translation>
    </message>
    <message>
        <source>Козыри: %1. Колода кончилась.</source>
        <translation>Trumps: %1. The stock is empty.</translation>
    </message>
    <message>
        <source>Карты компьютера: %1.</source>
        <translation>The computer's cards: %1.</translation>
    </message>
    <message>
        <source>Стол пуст.</source>
        <translation>The table is empty.</translation>
    </message>
    <message>
        <source>На столе: %1.</source>
        <translation>On the table: %1.</translation>
    </message>
    <message>
        <source>У вас нет карт.</source>
        <translation>You have no cards.</translation>
    </message>
    <message>
        <source>Ваши карты: %1.</source>
        <translation>Your cards: %1.</translation>
    </message>
    <message>
        <source>Выбрана карта: %1.</source>
        <translation>Selected card: %1.</translation>
    </message>
    <message>
        <source>Вы положили: %1.</source>
        <translation>You laid: %1.</translation>
    </message>
    <message>
        <source>Компьютер положил: %1.</source>
        <translation>The computer laid: %1.</translation>
    </message>
    <message>
        <source>Кон окончен, карты добраны.</source>
        <translation>The bout is over, the hands are filled up.</translation>
    </message>
    <message>
        <source>Перевести.</source>
        <translation>Transfer.</translation>
    </message>
    <message>
        <source>Покрыть %1.</source>
        <translation>Cover %1.</translation>
    </message>
    <message>
        <source>%1 (выбрано)</source>
        <translation>%1 (selected)</translation>
    </message>
    <message>
        <source>Куда положить %1: %2.</source>
        <translation>Where to lay %1: %2.</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>transfer</translation>
    </message>
    <message>
        <source>покрыть %1</source>
        <translation>cover %1</translation>
    </message>
    <message>
        <source>Сейчас не ваш ход.</source>
        <translation>It is not your move now.</translation>
    </message>
    <message>
        <source>Вы берёте карты.</source>
        <translation>You are taking the cards.</translation>
    </message>
    <message>
        <source>Больше подкидывать нельзя.</source>
        <translation>No more cards may be thrown in.</translation>
    </message>
    <message>
        <source>Такого достоинства нет на столе.</source>
        <translation>No card of this rank is on the table.</translation>
    </message>
    <message>
        <source>Этой картой не покрыть.</source>
        <translation>This card cannot cover.</translation>
    </message>
    <message>
        <source>%1, можно положить</source>
        <translation>%1, can be played</translation>
    </message>
    <message>
        <source>%1, нельзя положить</source>
        <translation>%1, cannot be played</translation>
    </message>
    <message>
        <source>Счёт: вы выиграли %1, компьютер выиграл %2, всего игр %3.</source>
        <translation>Score: you won %1, the computer won %2, games played %3.</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>Компьютер выиграл.</source>
        <translation>The computer won.</translation>
    </message>
    <message>
        <source>Розыгрыш.</source>
        <translation>Draw.</translation>
    </message>
    <message numerus="yes">
        <source>%n карта|%n карты|%n карт</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>В колоде %n карта.|В колоде %n карты.|В колоде %n карт.</source>
        <translation>
            <numerusform>%n card in the stock.</numerusform>
            <numerusform>%n cards in the stock.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>У компьютера %n карта.|У компьютера %n карты.|У компьютера %n карт.</source>
        <translation>
            <numerusform>The computer has %n card.</numerusform>
            <numerusform>The computer has %n cards.</numerusform>
        </translation>
    </message>
</context>
</TS>
