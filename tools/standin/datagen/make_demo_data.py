#!/usr/bin/env python3
"""Writes the stand-in services' demo content into tools/standin/data/.

The output is committed; run this again only to change the demo content:
    python3 tools/standin/datagen/make_demo_data.py [--images]
--images also redraws the pictures (needs ImageMagick's convert and the DejaVu fonts).
Everything is derived from a fixed seed, so the output is the same on every run.
"""
import json
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")
NEWS_PER_LANGUAGE = 132
NEWEST = 1797206400  # 2026-12-10 00:00 UTC
NEWS_IMAGES = 12

REGIONS = {
    "en": ["Ashen Reach", "Glimmerdeep", "Stormhold", "the Saltmarsh", "Ironwood Vale", "the Sunken Library"],
    "ru": ["Пепельный Предел", "Мерцающая Глубь", "Штормхолд", "Солёные Топи", "Железная Долина", "Затонувшая Библиотека"],
    "de": ["Aschengrat", "Schimmertiefe", "Sturmfeste", "die Salzmarsch", "Eisenholztal", "die Versunkene Bibliothek"],
}
MONTHS = {
    "en": ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
           "November", "December"],
    "ru": ["января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября",
           "ноября", "декабря"],
    "de": ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
           "Dezember"],
}
DAY_FORMATS = {"en": "{month} {day}", "ru": "{day} {month}", "de": "{day}. {month}"}
GENITIVES = {"Wächter": "Wächters", "Mystiker": "Mystikers", "Waldläufer": "Waldläufers", "Alchemist": "Alchemisten",
             "Duellant": "Duellanten"}
CLASSES = {
    "en": ["Warden", "Mystic", "Ranger", "Alchemist", "Duelist"],
    "ru": ["Страж", "Мистик", "Следопыт", "Алхимик", "Дуэлянт"],
    "de": ["Wächter", "Mystiker", "Waldläufer", "Alchemist", "Duellant"],
}
EVENTS = {
    "en": ["Winter Lantern Festival", "Harvest Moon Fair", "Festival of Tides", "Night of Embers", "Spring Bloom Games"],
    "ru": ["Зимний фестиваль фонарей", "Ярмарка урожайной луны", "Праздник приливов", "Ночь углей", "Весенние игры"],
    "de": ["Winterlaternenfest", "Erntemondfest", "Gezeitenfest", "Glutnachtfest", "Frühlingsblütenfest"],
}
ITEMS = {
    "en": ["Frostwing mount", "Tidecaller armour set", "Ember Fox companion", "Lantern-bearer cloak", "Stormglass blade"],
    "ru": ["ездовой Морозокрыл", "комплект брони Зова Прилива", "спутник Огненный Лис", "плащ Фонарщика", "клинок из штормового стекла"],
    "de": ["Frostschwingen-Reittier", "Gezeitenrufer-Rüstungsset", "Glutfuchs-Begleiter", "Laternenträger-Umhang", "Sturmglasschwert"],
}
WEEKDAYS = {
    "en": ["Monday", "Tuesday", "Wednesday", "Thursday"],
    "ru": ["понедельник", "вторник", "среду", "четверг"],
    "de": ["Montag", "Dienstag", "Mittwoch", "Donnerstag"],
}

# Each kind of article: (title, teaser, full text) per language. Placeholders are filled
# from the tables above and from the article's own numbers.
TEMPLATES = [
    {
        "en": ("Update {major}.{minor}: {region} opens its gates",
               "Update {major}.{minor} brings the new region {region}, {quests} quests and a rebalanced economy.",
               "Update {major}.{minor} is live. Explore {region}, a new region with {quests} quests, two dungeons and "
               "a world boss that spawns every {hours} hours.\n\nHighlights:\n- New region: {region}\n"
               "- Crafting materials now stack to 500\n- Auction house fees lowered from 5% to {fee}%\n"
               "- Over {fixes} bug fixes\n\nThe download is about {size} MB. Restart the launcher to update."),
        "ru": ("Обновление {major}.{minor}: {region} открывает врата",
               "Обновление {major}.{minor} добавляет регион {region}, {quests} заданий и переработанную экономику.",
               "Обновление {major}.{minor} уже доступно. Исследуйте регион {region}: {quests} заданий, два подземелья и "
               "мировой босс, который появляется каждые {hours} ч.\n\nГлавное:\n- Новый регион: {region}\n"
               "- Материалы для ремесла складываются до 500 штук\n- Комиссия аукциона снижена с 5% до {fee}%\n"
               "- Исправлено более {fixes} ошибок\n\nРазмер загрузки около {size} МБ. Перезапустите лаунчер для обновления."),
        "de": ("Update {major}.{minor}: {region} öffnet die Tore",
               "Update {major}.{minor} bringt die neue Region {region}, {quests} Quests und eine überarbeitete Wirtschaft.",
               "Update {major}.{minor} ist online. Erkundet {region}, eine neue Region mit {quests} Quests, zwei Dungeons "
               "und einem Weltboss, der alle {hours} Stunden erscheint.\n\nHöhepunkte:\n- Neue Region: {region}\n"
               "- Handwerksmaterialien stapeln sich jetzt bis 500\n- Auktionshausgebühr von 5 % auf {fee} % gesenkt\n"
               "- Über {fixes} Fehlerbehebungen\n\nDer Download umfasst etwa {size} MB. Startet den Launcher neu, um zu aktualisieren."),
    },
    {
        "en": ("Hotfix {major}.{minor}.{patch} released",
               "A small hotfix for crashes in {region} and a fix for the {cls}'s talent tree.",
               "We have released hotfix {major}.{minor}.{patch}.\n\n- Fixed a crash when entering {region} in a group of five\n"
               "- The {cls}'s third talent row no longer resets after logging out\n- Fixed missing quest markers on the map\n"
               "- Improved loading times on slower disks\n\nThank you for your reports on the forums!"),
        "ru": ("Выпущено исправление {major}.{minor}.{patch}",
               "Небольшое исправление вылетов в регионе {region} и ветки талантов класса «{cls}».",
               "Мы выпустили исправление {major}.{minor}.{patch}.\n\n- Исправлен вылет при входе в регион {region} группой из пяти игроков\n"
               "- Третий ряд талантов класса «{cls}» больше не сбрасывается после выхода из игры\n"
               "- Исправлены пропавшие метки заданий на карте\n- Ускорена загрузка на медленных дисках\n\nСпасибо за ваши сообщения на форуме!"),
        "de": ("Hotfix {major}.{minor}.{patch} veröffentlicht",
               "Ein kleiner Hotfix gegen Abstürze in {region} und für den Talentbaum des {cls_gen}.",
               "Wir haben Hotfix {major}.{minor}.{patch} veröffentlicht.\n\n- Absturz beim Betreten von {region} in einer Fünfergruppe behoben\n"
               "- Die dritte Talentreihe des {cls_gen} wird nach dem Abmelden nicht mehr zurückgesetzt\n"
               "- Fehlende Questmarkierungen auf der Karte behoben\n- Kürzere Ladezeiten auf langsamen Festplatten\n\nDanke für eure Meldungen im Forum!"),
    },
    {
        "en": ("The {event} has begun",
               "Celebrate the {event} until {day}. {days} days of quests, games and the {item}.",
               "The {event} is here! From today until {day}, visit the festival grounds in {region}.\n\n"
               "- Daily festival quests reward Festival Tokens\n- Trade tokens for the {item}\n"
               "- Take part in the boat race every {hours} hours\n\nThe festival lasts {days} days. See you there!"),
        "ru": ("Начался праздник «{event}»",
               "Празднуйте «{event}» до {day}. {days} дней заданий, игр и награда — {item}.",
               "Праздник «{event}» начался! С сегодняшнего дня и до {day} приходите на праздничную площадь в регионе {region}.\n\n"
               "- Ежедневные праздничные задания приносят праздничные жетоны\n- Обменивайте жетоны на награду: {item}\n"
               "- Гонки на лодках каждые {hours} ч.\n\nПраздник продлится {days} дней. До встречи!"),
        "de": ("Das {event} hat begonnen",
               "Feiert das {event} bis zum {day}: {days} Tage voller Quests und Spiele. Belohnung: {item}.",
               "Das {event} ist da! Ab heute bis zum {day} erwartet euch der Festplatz in {region}.\n\n"
               "- Tägliche Festquests belohnen euch mit Festmarken\n- Tauscht Marken gegen diese Belohnung: {item}\n"
               "- Alle {hours} Stunden findet ein Bootsrennen statt\n\nDas Fest dauert {days} Tage. Wir sehen uns!"),
    },
    {
        "en": ("Scheduled maintenance on {weekday}",
               "The servers will be offline on {weekday} from 06:00 to {end}:00 UTC.",
               "To install server updates, all game worlds will be offline on {weekday} from 06:00 to {end}:00 UTC.\n\n"
               "The launcher will tell you when the servers are back. Active boosts and subscriptions are extended by "
               "{hours} hours. We apologise for the inconvenience."),
        "ru": ("Плановые технические работы в {weekday}",
               "Серверы будут недоступны в {weekday} с 06:00 до {end}:00 UTC.",
               "Для установки обновлений серверов все игровые миры будут недоступны в {weekday} с 06:00 до {end}:00 UTC.\n\n"
               "Лаунчер сообщит, когда серверы снова заработают. Активные бонусы и подписки продлеваются на {hours} ч. "
               "Приносим извинения за неудобства."),
        "de": ("Geplante Wartungsarbeiten am {weekday}",
               "Die Server sind am {weekday} von 06:00 bis {end}:00 UTC offline.",
               "Für Server-Updates sind alle Spielwelten am {weekday} von 06:00 bis {end}:00 UTC offline.\n\n"
               "Der Launcher zeigt euch, wann die Server wieder erreichbar sind. Aktive Boosts und Abonnements werden um "
               "{hours} Stunden verlängert. Wir entschuldigen uns für die Unannehmlichkeiten."),
    },
    {
        "en": ("Developer diary: reworking the {cls}",
               "Our combat team explains the changes coming to the {cls} in update {major}.{next}.",
               "In this diary our combat designers talk about the {cls}. Since launch the class has had the lowest "
               "pick rate in group content, and we want to change that.\n\n- Shorter cooldowns on defensive skills\n"
               "- A new talent row focused on support\n- Clearer visual effects in crowded fights\n\n"
               "The changes come with update {major}.{next}. Tell us what you think on the forums."),
        "ru": ("Дневник разработчиков: переработка класса «{cls}»",
               "Команда боевой системы рассказывает об изменениях класса «{cls}» в обновлении {major}.{next}.",
               "В этом дневнике наши дизайнеры боевой системы рассказывают о классе «{cls}». С момента запуска его реже всего "
               "выбирают для группового контента, и мы хотим это исправить.\n\n- Сокращено время восстановления защитных умений\n"
               "- Новый ряд талантов для поддержки группы\n- Более понятные визуальные эффекты в массовых боях\n\n"
               "Изменения появятся в обновлении {major}.{next}. Поделитесь мнением на форуме."),
        "de": ("Entwicklertagebuch: Überarbeitung des {cls_gen}",
               "Unser Kampfteam erklärt die Änderungen am {cls} in Update {major}.{next}.",
               "In diesem Tagebuch sprechen unsere Kampfdesigner über den {cls}. Seit dem Start wird die Klasse in "
               "Gruppeninhalten am seltensten gewählt, und das wollen wir ändern.\n\n- Kürzere Abklingzeiten für Verteidigungsfähigkeiten\n"
               "- Eine neue Talentreihe für Unterstützung\n- Deutlichere Effekte in großen Kämpfen\n\n"
               "Die Änderungen kommen mit Update {major}.{next}. Sagt uns eure Meinung im Forum."),
    },
    {
        "en": ("Arena season {season} finals this weekend",
               "{teams} teams fight for the title of arena champion. Watch live on our channel.",
               "The finals of arena season {season} take place this weekend. {teams} teams from all regions compete for "
               "the title and a prize pool of {prize} gold.\n\nViewers earn a Spectator's Banner for watching at least "
               "one hour. Season {next_season} starts the following {weekday}."),
        "ru": ("Финал {season}-го сезона арены в эти выходные",
               "{teams} команд сражаются за титул чемпиона арены. Смотрите трансляцию на нашем канале.",
               "В эти выходные пройдёт финал {season}-го сезона арены. {teams} команд из всех регионов сразятся за титул "
               "и призовой фонд в {prize} золота.\n\nЗрители, посмотревшие трансляцию не менее часа, получат Знамя зрителя. "
               "{next_season}-й сезон начнётся в следующий {weekday}."),
        "de": ("Finale der Arenasaison {season} an diesem Wochenende",
               "{teams} Teams kämpfen um den Titel des Arenachampions. Seht live auf unserem Kanal zu.",
               "An diesem Wochenende findet das Finale der Arenasaison {season} statt. {teams} Teams aus allen Regionen "
               "kämpfen um den Titel und ein Preisgeld von {prize} Gold.\n\nZuschauer erhalten für mindestens eine Stunde "
               "Zusehen das Zuschauerbanner. Saison {next_season} beginnt am folgenden {weekday}."),
    },
    {
        "en": ("Screenshot contest: the winners",
               "Over {entries} entries showed {region} at its best. Here are this month's winners.",
               "Thank you for more than {entries} entries to this month's screenshot contest! The theme was "
               "\"{region} at dusk\".\n\nThe three winners receive the {item} and their pictures will appear on the "
               "loading screens in update {major}.{next}. Next month's theme will be announced on the forums."),
        "ru": ("Конкурс скриншотов: победители",
               "Более {entries} работ показали регион {region} во всей красе. Встречайте победителей месяца.",
               "Спасибо за более чем {entries} работ в конкурсе скриншотов этого месяца! Тема — «{region} в сумерках».\n\n"
               "Три победителя получат награду: {item}, а их снимки появятся на экранах загрузки в обновлении {major}.{next}. "
               "Тему следующего месяца мы объявим на форуме."),
        "de": ("Screenshot-Wettbewerb: die Gewinner",
               "Über {entries} Einsendungen zeigten {region} von seiner schönsten Seite. Hier sind die Gewinner.",
               "Danke für mehr als {entries} Einsendungen zum Screenshot-Wettbewerb dieses Monats! Das Thema war "
               "„{region} in der Dämmerung“.\n\nDie drei Gewinner erhalten als Preis: {item}. Ihre Bilder erscheinen in "
               "Update {major}.{next} auf den Ladebildschirmen. Das Thema des nächsten Monats verkünden wir im Forum."),
    },
    {
        "en": ("Double experience weekend",
               "From Friday to {weekday}, all experience gains are doubled.",
               "Gather your group: from Friday 12:00 UTC to {weekday} 23:59 UTC every source of experience gives twice as "
               "much. Reputation with the factions of {region} is increased by {bonus}% as well.\n\nHave a great weekend!"),
        "ru": ("Выходные двойного опыта",
               "С пятницы по {weekday} весь получаемый опыт удваивается.",
               "Собирайте группу: с пятницы 12:00 UTC по {weekday} 23:59 UTC любой источник опыта даёт вдвое больше. "
               "Репутация у фракций региона {region} также растёт на {bonus}% быстрее.\n\nХороших выходных!"),
        "de": ("Wochenende mit doppelter Erfahrung",
               "Von Freitag bis {weekday} wird sämtliche Erfahrung verdoppelt.",
               "Sammelt eure Gruppe: Von Freitag 12:00 UTC bis {weekday} 23:59 UTC bringt jede Quelle doppelte Erfahrung. "
               "Auch der Ruf bei den Fraktionen von {region} steigt um {bonus} % schneller.\n\nEin schönes Wochenende!"),
    },
    {
        "en": ("New in the shop: {item}",
               "The {item} is now available in the in-game shop for a limited time.",
               "The {item} has arrived in the shop and stays for {days} days. Players with an active subscription get "
               "{bonus}% off.\n\nAs always, every shop item is cosmetic and gives no advantage in combat."),
        "ru": ("Новинка в магазине: {item}",
               "Награда «{item}» на ограниченное время доступна во внутриигровом магазине.",
               "Товар «{item}» появился в магазине и будет доступен {days} дней. Игроки с активной подпиской получают "
               "скидку {bonus}%.\n\nКак всегда, все товары магазина косметические и не дают преимуществ в бою."),
        "de": ("Neu im Shop: {item}",
               "{item} – für kurze Zeit im Spielshop erhältlich.",
               "Neu im Shop eingetroffen: {item}. Das Angebot gilt {days} Tage. Spieler mit aktivem Abonnement erhalten "
               "{bonus} % Rabatt.\n\nWie immer sind alle Shopartikel kosmetisch und bieten keinen Vorteil im Kampf."),
    },
    {
        "en": ("Class balance changes for update {major}.{minor}",
               "Adjustments to the {cls} and {cls2} based on your feedback and our statistics.",
               "With update {major}.{minor} we adjust two classes.\n\n{cls}:\n- Damage of the main attack increased by {bonus}%\n"
               "- Shield duration reduced from 8 to 6 seconds\n\n{cls2}:\n- Healing over time now stacks twice\n"
               "- Mana cost of the ultimate skill reduced by {fee}0 points\n\nWe will keep watching the numbers."),
        "ru": ("Изменения баланса классов в обновлении {major}.{minor}",
               "Корректировки классов «{cls}» и «{cls2}» по вашим отзывам и нашей статистике.",
               "В обновлении {major}.{minor} мы настраиваем два класса.\n\n«{cls}»:\n- Урон основной атаки увеличен на {bonus}%\n"
               "- Длительность щита сокращена с 8 до 6 секунд\n\n«{cls2}»:\n- Исцеление со временем теперь суммируется дважды\n"
               "- Стоимость высшего умения снижена на {fee}0 ед. маны\n\nМы продолжим следить за статистикой."),
        "de": ("Klassenbalance in Update {major}.{minor}",
               "Anpassungen am {cls} und {cls2} auf Grundlage eures Feedbacks und unserer Statistiken.",
               "Mit Update {major}.{minor} passen wir zwei Klassen an.\n\n{cls}:\n- Schaden des Hauptangriffs um {bonus} % erhöht\n"
               "- Schilddauer von 8 auf 6 Sekunden verkürzt\n\n{cls2}:\n- Heilung über Zeit ist jetzt zweifach stapelbar\n"
               "- Manakosten der ultimativen Fähigkeit um {fee}0 Punkte gesenkt\n\nWir behalten die Zahlen weiter im Blick."),
    },
    {
        "en": ("Guild of the month: {guild}",
               "Meet {guild}, the guild that cleared the {region} raid first.",
               "This month we talked to {guild}, the first guild to clear the raid in {region} on the hardest "
               "difficulty, after {tries} attempts.\n\nTheir tip for other groups: \"Bring two {cls}s and never stand "
               "in the blue fire.\" Congratulations!"),
        "ru": ("Гильдия месяца: {guild}",
               "Знакомьтесь: {guild} — гильдия, первой прошедшая рейд в регионе {region}.",
               "В этом месяце мы поговорили с гильдией {guild}, первой прошедшей рейд в регионе {region} на самой высокой "
               "сложности — за {tries} попыток.\n\nИх совет другим группам: «Берите двух персонажей класса „{cls}“ и никогда не "
               "стойте в синем огне». Поздравляем!"),
        "de": ("Gilde des Monats: {guild}",
               "Lernt {guild} kennen, die Gilde, die den Schlachtzug in {region} als Erste bezwungen hat.",
               "Diesen Monat haben wir mit {guild} gesprochen, der ersten Gilde, die den Schlachtzug in {region} auf der "
               "höchsten Schwierigkeit bezwungen hat – nach {tries} Versuchen.\n\nIhr Tipp für andere Gruppen: „Nehmt zwei "
               "{cls_plural} mit und steht nie im blauen Feuer.“ Herzlichen Glückwunsch!"),
    },
]
GUILDS = ["Lanterns of Dawn", "Salt & Steel", "The Quiet Pact", "Ninth Tide", "Ironwood Wardens", "Emberborn"]


def article_values(index, rng, language):
    major = 1 + (NEWS_PER_LANGUAGE - index) // 40
    minor = (NEWS_PER_LANGUAGE - index) // 4 % 10
    return {
        "major": major, "minor": minor, "patch": rng.randint(1, 4), "next": minor + 1,
        "region": rng.choice(REGIONS[language]), "cls": CLASSES[language][index % 5],
        "cls_gen": GENITIVES.get(CLASSES[language][index % 5], CLASSES[language][index % 5]),
        "cls_plural": {"Alchemist": "Alchemisten", "Duellant": "Duellanten"}.get(CLASSES[language][index % 5],
                                                                               CLASSES[language][index % 5]),
        "cls2": CLASSES[language][(index + 2) % 5], "event": rng.choice(EVENTS[language]),
        "item": rng.choice(ITEMS[language]), "weekday": rng.choice(WEEKDAYS[language]),
        "day": DAY_FORMATS[language].format(day=rng.randint(1, 28), month=MONTHS[language][rng.randint(0, 11)]),
        "quests": rng.randint(24, 60), "hours": rng.choice([2, 3, 4, 6]), "fee": rng.randint(2, 4),
        "fixes": rng.choice([40, 60, 80, 120]), "size": rng.randint(180, 950), "days": rng.choice([7, 10, 14]),
        "end": rng.choice([9, 10, 11]), "season": 1 + index // 12, "next_season": 2 + index // 12,
        "teams": rng.choice([8, 12, 16]), "prize": rng.choice([50000, 75000, 100000]),
        "entries": rng.choice([300, 450, 800]), "bonus": rng.choice([10, 15, 20, 25]),
        "guild": rng.choice(GUILDS), "tries": rng.randint(30, 140),
    }


def make_news(language):
    items = []
    for index in range(NEWS_PER_LANGUAGE):
        # The same seed per article in every language keeps the translations parallel.
        rng = random.Random(1000 + index)
        template = TEMPLATES[index % len(TEMPLATES)][language]
        values = article_values(index, rng, language)
        date = NEWEST - index * 3 * 86400 + rng.randint(0, 8) * 3600
        title, short, long_text = (part.format(**values) for part in template)
        items.append({
            "id": 5000 + index, "date": date, "title": title, "text_short": short, "text_long": long_text,
            "image": "{web}/images/news/news-%02d.png" % (index % NEWS_IMAGES + 1),
        })
    return {"news": items}


BANNER_NEWS = {
    "en": ["Winter Lantern Festival", "Arena season finals", "Update: Ashen Reach", "Double experience weekend",
           "New companion: Ember Fox"],
    "ru": ["Зимний фестиваль фонарей", "Финал сезона арены", "Обновление: Пепельный Предел", "Выходные двойного опыта",
           "Новый спутник: Огненный Лис"],
    "de": ["Winterlaternenfest", "Finale der Arenasaison", "Update: Aschengrat", "Wochenende mit doppelter Erfahrung",
           "Neuer Begleiter: Glutfuchs"],
}
BANNER_PAGES = ["winter-festival", "arena-finals", "ashen-reach", "double-xp", "ember-fox"]


def make_banner_news(language):
    items = []
    for index, title in enumerate(BANNER_NEWS[language]):
        items.append({
            "id": 900 + index, "date": NEWEST - index * 5 * 86400, "title": title,
            "action": "openurl:{web}/site/" + BANNER_PAGES[index],
            "image": "{web}/images/banner-news/banner-news-%d.png" % (index + 1),
        })
    return {"banner_news": items}


# (group id, size, order, [(banner id, order, image, page)]) in the order the service sends them:
# deliberately not sorted by "order", at either level.
GROUPS = [
    (31, "medium", 2, [(311, 2, "medium-1", "shop"), (312, 1, "medium-2", "ember-fox")]),
    (30, "big", 1, [(301, 3, "big-1", "ashen-reach"), (302, 1, "big-2", "winter-festival"), (303, 2, "big-3", "arena-finals")]),
    (33, "small", 4, [(331, 1, "small-1", "forums"), (332, 2, "small-2", "support")]),
    (32, "small", 3, [(321, 2, "small-3", "community"), (322, 1, "small-4", "faq")]),
]
BANNER_TEXT = {
    "en": ("Limited offer", "See what is new this week."),
    "ru": ("Ограниченное предложение", "Узнайте, что нового на этой неделе."),
    "de": ("Begrenztes Angebot", "Seht, was es diese Woche Neues gibt."),
}


def make_banner_groups(language):
    groups = []
    for group_id, size, order, banners in GROUPS:
        entries = []
        for banner_id, banner_order, image, page in banners:
            title, description = BANNER_TEXT[language]
            entries.append({
                "id": banner_id, "locale": language, "title": "%s: %s" % (title, page.replace("-", " ")),
                "description": description, "image": "{web}/images/banners/%s.png" % image,
                "action": "openurl:{web}/site/" + page, "type": "image", "order": banner_order,
            })
        groups.append({"id": group_id, "size": size, "order": order, "banners": entries})
    return {"banner_groups": groups}


def write_json(relative, document):
    path = os.path.join(DATA, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, ensure_ascii=False, indent=1)
        out.write("\n")


def draw(relative, size, colours, label, point_size):
    path = os.path.join(DATA, "images", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["convert", "-size", size, "gradient:" + colours, "-gravity", "center", "-font", "DejaVu-Sans-Bold",
                    "-fill", "white", "-pointsize", str(point_size), "-annotate", "0", label, "+dither", "-colors", "64",
                    "-strip", "PNG8:" + path], check=True)


def make_images():
    palette = ["#1f2a44-#4f6fa8", "#3b1f2b-#a8546f", "#1f3b2e-#4fa87a", "#3b331f-#a88f4f", "#2a1f3b-#7a4fa8",
               "#1f383b-#4f9ea8"]
    for index in range(NEWS_IMAGES):
        draw("news/news-%02d.png" % (index + 1), "320x180", palette[index % len(palette)], "News %d" % (index + 1), 28)
    for index, title in enumerate(BANNER_NEWS["en"]):
        draw("banner-news/banner-news-%d.png" % (index + 1), "640x240", palette[index % len(palette)], title, 30)
    sizes = {"big": "600x200", "medium": "300x250", "small": "240x90"}
    for _, size, _, banners in GROUPS:
        for _, _, image, page in banners:
            draw("banners/%s.png" % image, sizes[size], palette[len(image) % len(palette)], page.replace("-", " "), 22)


def main():
    for language in ("en", "ru", "de"):
        write_json("news/%s.json" % language, make_news(language))
        write_json("banner_news/%s.json" % language, make_banner_news(language))
        write_json("banner_groups/%s.json" % language, make_banner_groups(language))
    if "--images" in sys.argv:
        make_images()


if __name__ == "__main__":
    main()
