#pragma once

#include <QString>
#include <QStringView>

namespace HtmlEntities {

// Named (&quot;, &eacute;, &hellip;), decimal (&#039;) and hexadecimal
// (&#x2019;) references decoded; anything else, an unknown name included,
// stays as it is written.
QString decode(QStringView text);

} // namespace HtmlEntities
