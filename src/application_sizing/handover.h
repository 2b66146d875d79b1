#pragma once

// The hand-over of a sized application to gear selection (the application window's
// forward button, before it opens the series choice): the series flags computed
// again from the required power (rounded to three decimals) and speed, narrowed to
// the series the chosen sub-type allows; CodiceApplicazione and
// FileSchemaApplicazione published; SelezioneDaApplicazione set.
void ConsegnaApplicazione();
